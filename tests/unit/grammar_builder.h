// grammar_builder.h: builds a packed Grammar straight from a compact rule notation, numbered as
// the reader numbers it, and runs the automaton phases on it. For the automaton tests, which
// must not depend on the grammar reader.
//
//   build_grammar("E : E '+' E | 'x' %prec X ;", {"%token X", "%left '+'"})
//
// Rules: `name : alternative | alternative ... ;` (the `;` may be left out before the next
// `name :`). Symbols are names or character literals; `%prec NAME` ends an alternative.
// Declarations: `%token`, `%left`, `%right`, `%nonassoc`, `%precedence` lines, each precedence
// line one level higher than the one before. A name that is never a left side is a token.
// Token values: literals their character code, `error` 256, the others 257, 258, ... in order.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/defs.h"
#include "reader/grammar.h"
#include "report/verbose.h"
#include "test_support.h"

namespace grelk::test {

inline std::vector<std::string> split_symbols(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == ':' || c == '|' || c == ';') {
            out.emplace_back(1, c);
            ++i;
        } else if (c == '\'') {
            const std::size_t end = text.find('\'', i + 1);
            out.emplace_back(text.substr(i, end + 1 - i));
            i = end + 1;
        } else {
            std::size_t j = i + 1;
            while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) &&
                   std::string_view(":|;'").find(text[j]) == std::string_view::npos) {
                ++j;
            }
            out.emplace_back(text.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

inline Grammar build_grammar(std::string_view rules_text,
                             const std::vector<std::string>& declarations = {}) {
    struct Sym {
        std::string name;
        bool declared_token = false;
        bool is_lhs = false;
        int value = UNDEFINED;
        int prec = 0;
        uint8_t assoc = 0;
        int number = -1;
    };
    struct Rule {
        int lhs;
        std::vector<int> rhs;
        int prec_symbol = -1;
    };
    std::vector<Sym> list;  // in order of first appearance, `error` first
    std::map<std::string, int> lookup;
    auto symbol = [&](const std::string& name) {
        auto [it, fresh] = lookup.emplace(name, static_cast<int>(list.size()));
        if (fresh) {
            Sym s;
            s.name = name;
            if (name[0] == '\'') {
                s.declared_token = true;
                s.value = static_cast<unsigned char>(name[1]);
            }
            list.push_back(s);
        }
        return it->second;
    };
    symbol("error");
    list[0].declared_token = true;

    int level = 0;
    for (const std::string& line : declarations) {
        const std::vector<std::string> words = split_symbols(line);
        uint8_t assoc = 0;
        if (words[0] == "%left") assoc = static_cast<uint8_t>(Assoc::LEFT);
        if (words[0] == "%right") assoc = static_cast<uint8_t>(Assoc::RIGHT);
        if (words[0] == "%nonassoc") assoc = static_cast<uint8_t>(Assoc::NONASSOC);
        if (words[0] == "%precedence") assoc = static_cast<uint8_t>(Assoc::PRECEDENCE);
        if (words[0] != "%token") ++level;
        for (std::size_t k = 1; k < words.size(); ++k) {
            Sym& s = list[symbol(words[k])];
            s.declared_token = true;
            if (words[0] != "%token") {
                s.prec = level;
                s.assoc = assoc;
            }
        }
    }

    const std::vector<std::string> words = split_symbols(rules_text);
    std::vector<Rule> rules;
    std::size_t k = 0;
    while (k < words.size()) {
        if (words[k] == ";") {
            ++k;
            continue;
        }
        const int lhs = symbol(words[k]);
        list[lhs].is_lhs = true;
        EXPECT_EQ(words.at(k + 1), ":") << "rule of " << words[k];
        k += 2;
        for (;;) {
            Rule rule{lhs, {}, -1};
            while (k < words.size() && words[k] != "|" && words[k] != ";" &&
                   !(k + 1 < words.size() && words[k + 1] == ":")) {
                if (words[k] == "%prec") {
                    rule.prec_symbol = symbol(words[k + 1]);
                    k += 2;
                } else {
                    rule.rhs.push_back(symbol(words[k++]));
                }
            }
            rules.push_back(rule);
            if (k < words.size() && words[k] == "|") {
                ++k;
                continue;
            }
            break;
        }
    }

    Grammar g;
    int ntokens = 1;
    for (const Sym& s : list) {
        if (s.declared_token || !s.is_lhs) ++ntokens;
    }
    g.ntokens = ntokens;
    g.start_symbol = ntokens;
    g.nsyms = static_cast<int>(list.size()) + 2;
    g.nvars = g.nsyms - g.ntokens;
    g.symbol_name.assign(g.nsyms, "");
    g.symbol_value.assign(g.nsyms, 0);
    g.symbol_prec.assign(g.nsyms, 0);
    g.symbol_assoc.assign(g.nsyms, 0);
    g.symbol_name[0] = "$end";
    g.symbol_name[g.start_symbol] = "$accept";
    g.symbol_value[g.start_symbol] = -1;

    const int goal = rules.at(0).lhs;
    int next_token = 1;
    int next_var = g.start_symbol + 2;
    int next_value = 257;
    list[goal].number = g.start_symbol + 1;
    for (Sym& s : list) {
        if (s.declared_token || !s.is_lhs) {
            s.number = next_token++;
            if (s.value == UNDEFINED) s.value = s.name == "error" ? 256 : next_value++;
        } else if (s.number < 0) {
            s.number = next_var++;
        }
    }
    int nonterminal_value = 1;
    for (Sym& s : list) {
        if (s.number < g.start_symbol) continue;
        if (&s == &list[goal]) {
            s.value = 0;
        } else {
            s.value = nonterminal_value++;
        }
    }
    for (const Sym& s : list) {
        g.symbol_name[s.number] = s.name;
        g.symbol_value[s.number] = s.value;
        g.symbol_prec[s.number] = s.prec;
        g.symbol_assoc[s.number] = s.assoc;
    }

    g.nrules = static_cast<int>(rules.size()) + 3;
    g.ritem = {-1, g.start_symbol + 1, 0, -2};
    g.rlhs = {0, 0, g.start_symbol};
    g.rrhs = {0, 0, 1};
    g.rprec = {0, 0, 0};
    g.rassoc = {0, 0, 0};
    g.rprec_token = {0, 0, 0};
    g.rline.assign(rules.size() + 3, 0);  // no lines: the rules come from no file
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const Rule& rule = rules[r];
        g.rlhs.push_back(list[rule.lhs].number);
        g.rrhs.push_back(static_cast<int>(g.ritem.size()));
        int prec = 0;
        uint8_t assoc = 0;
        for (int s : rule.rhs) {
            g.ritem.push_back(list[s].number);
            if (list[s].number < g.start_symbol) {
                prec = list[s].prec;
                assoc = list[s].assoc;
            }
        }
        g.rprec_token.push_back(0);
        if (rule.prec_symbol >= 0) {
            g.rprec_token.back() = static_cast<int16_t>(list[rule.prec_symbol].number);
            prec = list[rule.prec_symbol].prec;
            assoc = list[rule.prec_symbol].assoc;
        }
        g.ritem.push_back(-(static_cast<int>(r) + 3));
        g.rprec.push_back(prec);
        g.rassoc.push_back(assoc);
    }
    g.nitems = static_cast<int>(g.ritem.size());
    g.rrhs.push_back(g.nitems);
    return g;
}

// The automaton phases run on one grammar, with their messages captured (program name
// "grelk"). Not copyable: the lookahead tables point into the states.
struct Phases {
    explicit Phases(Grammar grammar) : g(std::move(grammar)) {
        MemStream stream;
        Diagnostics d;
        d.err = stream.fp();
        d.myname = "grelk";
        a = lr0(g);
        la = lalr(g, a);
        p = make_parser(d, g, a, la);
        err = stream.text();
    }
    Phases(const Phases&) = delete;
    Phases& operator=(const Phases&) = delete;

    // The report after the grammar listing.
    std::string report() const {
        MemStream stream;
        Writer w;
        w.fp = stream.fp();
        verbose(w, g, a, la, p);
        return stream.text();
    }

    // The symbol numbered by name, for readable assertions.
    int sym(std::string_view name) const {
        for (int s = 0; s < g.nsyms; ++s) {
            if (g.symbol_name[s] == name) return s;
        }
        ADD_FAILURE() << "no symbol " << name;
        return -1;
    }

    Grammar g;
    Lr0 a;
    Lalr la;
    ParseActions p;
    std::string err;
};

}  // namespace grelk::test
