// roundtrip.h: the round trip of a grammar through its packed tables: random derivations drawn
// from the grammar, parsed by an interpreter of the tables in both C forms, must come back as
// exactly the reductions they were drawn with.
#pragma once

#include <string>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "derivations.h"
#include "output/compact.h"
#include "output/model.h"
#include "output/trace_tables.h"
#include "reader/grammar.h"
#include "table_interpreter.h"
#include "test_support.h"

namespace grelk::test {

// The phases of a grammar up to the packed tables.
struct Built {
    explicit Built(Grammar grammar, std::vector<SemanticAction> semantic = {})
        : g(std::move(grammar)), actions(std::move(semantic)) {
        MemStream err;
        Diagnostics d;
        d.err = err.fp();
        a = lr0(g);
        la = lalr(g, a);
        p = make_parser(d, g, a, la);
        t = compact(d, g, a.nstates, la, p);
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;

    // No conflict at all, none counted and none settled by precedence, and no cycle: a grammar
    // whose parser takes every derivation.
    bool unambiguous() const {
        for (int state = 0; state < p.parser.size(); ++state)
            for (const action& x : p.parser[state])
                if (x.suppressed != ACTIVE) return false;
        return p.SRtotal == 0 && p.RRtotal == 0 && !has_cycle();
    }

    // Whether some nonterminal derives itself alone: A : B with the rest of the right side
    // nullable, B : ... A ..., around to A. Such a grammar has infinitely many derivations of
    // a sentence and no conflict.
    bool has_cycle() const {
        std::vector<std::vector<int>> unit(static_cast<std::size_t>(g.nsyms));
        for (int r = 3; r < g.nrules; ++r) {
            std::vector<int> rhs;
            for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) rhs.push_back(g.ritem[i]);
            for (std::size_t k = 0; k < rhs.size(); ++k) {
                bool rest_nullable = rhs[k] >= g.ntokens;
                for (std::size_t j = 0; j < rhs.size() && rest_nullable; ++j)
                    rest_nullable = j == k || a.nullable[static_cast<std::size_t>(rhs[j])] != 0;
                if (rest_nullable) unit[static_cast<std::size_t>(g.rlhs[r])].push_back(rhs[k]);
            }
        }
        for (int start = g.ntokens; start < g.nsyms; ++start) {
            std::vector<int> todo = {start};
            std::vector<char> seen(static_cast<std::size_t>(g.nsyms), 0);
            while (!todo.empty()) {
                const int A = todo.back();
                todo.pop_back();
                for (const int B : unit[static_cast<std::size_t>(A)]) {
                    if (B == start) return true;
                    if (!seen[static_cast<std::size_t>(B)]) {
                        seen[static_cast<std::size_t>(B)] = 1;
                        todo.push_back(B);
                    }
                }
            }
        }
        return false;
    }

    Grammar g;
    std::vector<SemanticAction> actions;
    Lr0 a;
    Lalr la;
    ParseActions p;
    Tables t;
};

struct RoundTrip {
    int drawn = 0;                    // derivations drawn
    int not_taken = 0;                // ruled out by a conflict the parser settled
    std::vector<Sentence> sentences;  // the others, each checked against both forms
    std::vector<std::string> faults;  // the first few
};

// Draws derivations from `seed` until `count` are taken or `8 * count` drawn, and parses each
// taken one with the classic arrays and the wide records of `tables` (those of `b` unless
// given). A grammar without conflicts and cycles must take every derivation.
inline RoundTrip round_trip(const Built& b, uint64_t seed, int count,
                            const Tables* tables = nullptr) {
    RoundTrip rt;
    Derivations d(b.g, seed);
    if (!d.productive()) return rt;
    const ParserArrays arrays = parser_arrays(b.g, b.p, tables != nullptr ? *tables : b.t);
    const std::vector<int> numbers = number_actions(b.actions, arrays.yylen.size());
    const int maxtoken = trace_tables(b.g).maxtoken;
    const bool unambiguous = b.unambiguous();
    const auto fault = [&](const std::string& what) {
        if (rt.faults.size() < 5) rt.faults.push_back(what);
    };
    while (static_cast<int>(rt.sentences.size()) < count && rt.drawn < 8 * count) {
        ++rt.drawn;
        Sentence s = d.draw(12, 40);
        if (!parser_takes(b.g, b.a, b.p, s)) {
            ++rt.not_taken;
            if (unambiguous)
                fault("a derivation of a grammar without conflicts or cycles is not taken");
            continue;
        }
        std::vector<int> values;
        for (const int token : s.tokens) values.push_back(b.g.symbol_value[token]);
        const std::size_t steps = 2 * (values.size() + s.reductions.size()) + 16;
        const Parse classic =
            interpret(ClassicTables{arrays}, b.p.final_state, maxtoken, values, steps);
        const Parse wide = interpret(WideTables{arrays, numbers, b.actions}, b.p.final_state,
                                     maxtoken, values, steps);
        for (const auto& [form, parse] : {std::pair{"classic", &classic}, {"wide", &wide}}) {
            if (!parse->accepted || parse->reductions != s.reductions)
                fault(std::string(form) +
                      " tables: " + (parse->fault.empty() ? "other reductions" : parse->fault) +
                      " on a sentence of " + std::to_string(values.size()) + " tokens");
        }
        rt.sentences.push_back(std::move(s));
    }
    return rt;
}

}  // namespace grelk::test
