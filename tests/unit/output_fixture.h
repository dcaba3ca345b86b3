// output_fixture.h: small hand-made grammars and in-memory streams for the output writers.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/writer.h"
#include "reader/grammar.h"
#include "run/run.h"
#include "test_support.h"

namespace grelk::test {

// A packed grammar from token names with values and rules over symbol names. The first
// rule's left side is the start symbol; nonterminals are numbered in order of first mention
// as a left side.
struct GrammarSpec {
    std::vector<std::pair<std::string, int>> tokens;  // after $end and error
    std::vector<std::pair<std::string, std::vector<std::string>>> rules;
};

inline Grammar make_grammar(const GrammarSpec& spec) {
    Grammar g;
    g.symbol_name = {"$end", "error"};
    g.symbol_value = {0, 256};
    for (const auto& [name, value] : spec.tokens) {
        g.symbol_name.push_back(name);
        g.symbol_value.push_back(value);
    }
    g.ntokens = static_cast<int>(g.symbol_name.size());
    g.start_symbol = g.ntokens;
    g.symbol_name.push_back("$accept");
    g.symbol_value.push_back(-1);
    for (const auto& rule : spec.rules) {
        bool known = false;
        for (int s = g.start_symbol; s < static_cast<int>(g.symbol_name.size()); ++s)
            known = known || g.symbol_name[s] == rule.first;
        if (known) continue;
        g.symbol_value.push_back(static_cast<int>(g.symbol_name.size() - g.start_symbol - 1));
        g.symbol_name.push_back(rule.first);
    }
    g.nsyms = static_cast<int>(g.symbol_name.size());
    g.nvars = g.nsyms - g.ntokens;
    auto number = [&](const std::string& name) {
        for (int s = 0; s < g.nsyms; ++s)
            if (g.symbol_name[s] == name) return s;
        throw std::runtime_error("unknown symbol " + name);
    };
    g.nrules = static_cast<int>(spec.rules.size()) + 3;
    g.rlhs.assign(g.nrules, 0);
    g.rrhs.assign(g.nrules + 1, 0);
    g.ritem = {-1, g.start_symbol + 1, 0, -2};
    g.rlhs[2] = g.start_symbol;
    g.rrhs[2] = 1;
    for (std::size_t i = 0; i < spec.rules.size(); ++i) {
        const int r = static_cast<int>(i) + 3;
        g.rlhs[r] = number(spec.rules[i].first);
        g.rrhs[r] = static_cast<int>(g.ritem.size());
        for (const std::string& s : spec.rules[i].second) g.ritem.push_back(number(s));
        g.ritem.push_back(-r);
    }
    g.rrhs[g.nrules] = static_cast<int>(g.ritem.size());
    g.nitems = static_cast<int>(g.ritem.size());
    g.symbol_prec.assign(g.nsyms, 0);
    g.symbol_assoc.assign(g.nsyms, 0);
    g.rprec.assign(g.nrules, 0);
    g.rassoc.assign(g.nrules, 0);
    return g;
}

// A run whose output, code and definitions writers write to memory; `split` gives the code
// its own stream, as -r does.
class MemRun {
public:
    explicit MemRun(bool split = false) {
        out_writer.fp = out.fp();
        code_writer.fp = code.fp();
        defines_writer.fp = defines.fp();
        run.output = &out_writer;
        run.code = split ? &code_writer : &out_writer;
        run.defines = &defines_writer;
        run.diag.err = err.fp();
        run.code_file_name = split ? "y.code.c" : "y.tab.c";
        run.output_file_name = "y.tab.c";
    }

    std::string output_text() { return out.text(); }
    std::string code_text() { return run.code == &out_writer ? out.text() : code.text(); }
    std::string defines_text() { return defines.text(); }

    MemStream out, code, defines, err;
    Writer out_writer, code_writer, defines_writer;
    Run run;
};

}  // namespace grelk::test
