// output_fixture.h: small hand-made grammars, in-memory streams for the output writers, and
// the whole output of a grammar text generated in-process.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <unistd.h>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/writer.h"
#include "output/c_parser.h"
#include "output/compact.h"
#include "output/java_parser.h"
#include "output/model.h"
#include "reader/grammar.h"
#include "reader/read_grammar.h"
#include "run/options.h"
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

// What the writer of a grammar's target wrote, and what its writers counted.
struct Generated {
    int status = 0;           // 0, or the status the run ended with
    std::string err;          // the messages
    std::string code;         // the code file: the whole parser unless -r
    std::string tables;       // the tables file of -r; the code file otherwise
    std::string defines;      // -d: the C header or the Java token interface
    std::string value_class;  // Java without -Jsemantic=: <class>Val.java
    int code_lines = 0;       // as the code writer counted them
    int tables_lines = 0;
    int defines_lines = 0;
};

// The text of a file, "" when there is none.
inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads `grammar` as g.y with the options `args` and runs every phase up to the writer of the
// target, in-process, with the code, tables and definitions written to memory. The value class
// of the Java target goes to a scratch directory that is removed again.
inline Generated generate(std::string_view grammar, const std::vector<std::string>& args = {}) {
    Generated out;
    MemStream err, code, tables, defines;
    Run run;
    run.diag.err = err.fp();
    run.diag.myname = "grelk";
    std::vector<std::string> argv = {"grelk"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back("g.y");
    const Options command_line = getargs(run.diag, argv);
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("grelk-generate-" + std::to_string(::getpid()) + "-" +
         testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(scratch);
    run.input_file = std::tmpfile();
    std::fwrite(grammar.data(), 1, grammar.size(), run.input_file);
    std::rewind(run.input_file);
    run.action_file.fp = std::tmpfile();
    run.text_file.fp = std::tmpfile();
    Writer code_writer, tables_writer, defines_writer;
    code_writer.fp = code.fp();
    tables_writer.fp = tables.fp();
    defines_writer.fp = defines.fp();
    bool split = command_line.rflag;
    try {
        const Grammar g = read_grammar(run, command_line);
        const Options o = complete_options(run.diag, command_line, g.run_options);
        create_file_names(run, o);
        run.java_dir = scratch.string() + "/";
        run.code = &code_writer;
        run.output = o.rflag ? &tables_writer : &code_writer;
        run.defines = &defines_writer;
        const Lr0 a = lr0(g);
        const Lalr la = lalr(g, a);
        const ParseActions p = make_parser(run.diag, g, a, la);
        const Tables t = compact(run.diag, g, a.nstates, la, p);
        const ParserModel m = parser_model(run, o, g, la, p, t);
        if (o.jflag)
            write_java_parser(run, o, g, m);
        else
            write_c_parser(run, o, g, m);
        for (Writer& w : run.writers) {  // the value class, still under its temporary name
            std::fflush(w.fp);
            if (w.name.ends_with("Val.java")) out.value_class = file_text(w.temp_name);
        }
    } catch (const RunEnd& end) {
        out.status = end.status;
    }
    done(run, 1);  // discards the value class and closes the temporaries
    std::filesystem::remove_all(scratch);
    out.err = err.text();
    out.code = code.text();
    out.tables = split ? tables.text() : out.code;
    out.defines = defines.text();
    out.code_lines = code_writer.outline;
    out.tables_lines = split ? tables_writer.outline : code_writer.outline;
    out.defines_lines = defines_writer.outline;
    return out;
}

// The lines of `text` from the first that starts with `first` up to the first after it that
// starts with `last`, both included; empty when `first` is not found.
inline std::string text_between(const std::string& text, std::string_view first,
                                std::string_view last) {
    std::size_t from = text.starts_with(first) ? 0 : text.find("\n" + std::string(first));
    if (from == std::string::npos) return "";
    if (from != 0 || !text.starts_with(first)) ++from;
    std::size_t to = text.find("\n" + std::string(last), from);
    if (to == std::string::npos) return text.substr(from);
    to = text.find('\n', to + 1);
    return text.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

}  // namespace grelk::test
