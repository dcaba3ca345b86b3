// decode_tables.h: reads the packed tables back as the generated parser does, in the classic
// arrays and in the records of the wide C form, and holds them against the resolved action
// lists, the gotos and the rules, for every state, token, goto and rule.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/defs.h"
#include "output/compact.h"
#include "output/model.h"
#include "output/wide_records.h"
#include "reader/grammar.h"

namespace grelk::test {

// What the generated parser does in a state on a token, as it reads the tables.
inline std::string decode_action(const PackedTable& t, int nstates, int s, int value,
                                 const std::vector<int>& yydefred) {
    const auto hit = [&](int base) {
        const int cell = base + value;
        return base != 0 && cell >= 0 && cell <= t.high && t.check[cell] == value;
    };
    if (hit(t.base[s])) return "shift " + std::to_string(t.table[t.base[s] + value]);
    if (hit(t.base[nstates + s]))
        return "reduce " + std::to_string(t.table[t.base[nstates + s] + value]);
    if (yydefred[s] != 0) return "default " + std::to_string(yydefred[s]);
    return "error";
}

// Every state's action on every token and every goto, decoded from `c`, against the lists.
inline void expect_tables_decode(const Grammar& g, const Lalr& la, const ParseActions& p,
                                 const Tables& c) {
    const int n = c.nstates;
    std::vector<int> yydefred;
    for (int r : p.defred) yydefred.push_back(r != 0 ? r - 2 : 0);

    for (int s = 0; s < n; ++s) {
        std::vector<std::string> expected(g.ntokens);
        for (const action& a : p.parser[s]) {
            if (a.suppressed != ACTIVE) continue;
            if (a.action_code == SHIFT)
                expected[a.symbol] = "shift " + std::to_string(a.number);
            else if (a.number != p.defred[s])
                expected[a.symbol] = "reduce " + std::to_string(a.number - 2);
        }
        for (int t = 0; t < g.ntokens; ++t) {
            if (expected[t].empty())
                expected[t] = yydefred[s] != 0 ? "default " + std::to_string(yydefred[s]) : "error";
            ASSERT_EQ(decode_action(c.packed, n, s, g.symbol_value[t], yydefred), expected[t])
                << "state " << s << " token " << g.symbol_name[t];
        }
    }
    int ngotos_checked = 0;
    for (int A = g.start_symbol + 1; A < g.nsyms; ++A) {
        const int v = g.symbol_value[A];
        const int base = c.packed.base[2 * n + v];
        for (int i = la.goto_map[A]; i < la.goto_map[A + 1]; ++i) {
            const int from = la.from_state[i];
            const int cell = base + from;
            const bool hit =
                base != 0 && cell >= 0 && cell <= c.packed.high && c.packed.check[cell] == from;
            ASSERT_EQ(hit ? c.packed.table[cell] : c.dgoto[v], la.to_state[i])
                << "goto on " << g.symbol_name[A] << " from " << from;
            ++ngotos_checked;
        }
    }
    EXPECT_EQ(ngotos_checked, la.ngotos);
}

// What the wide C parser does in a state on a token, as it reads the records.
inline std::string decode_wide_action(const ParserArrays& a, int s, int value) {
    const auto ncells = static_cast<int>(a.yytable.size());
    const auto hit = [&](int base) {
        const int cell = base + value;
        return base != 0 && cell >= 0 && cell < ncells &&
               cell_record(a, static_cast<std::size_t>(cell))[0] == value;
    };
    const IndexRecord index = index_record(a, static_cast<std::size_t>(s));
    const auto entry = [&](int base) {
        return std::to_string(cell_record(a, static_cast<std::size_t>(base + value))[1]);
    };
    if (hit(index[0])) return "shift " + entry(index[0]);
    if (hit(index[1])) return "reduce " + entry(index[1]);
    if (a.yydefred[s] != 0) return "default " + std::to_string(a.yydefred[s]);
    return "error";
}

// The records of the wide form, read from the arrays of `c`, decoded as the wide parser reads
// them: every state's action on every token, each rule's length and left side, and every goto
// through each rule of its nonterminal, whose record carries the goto row.
inline void expect_wide_tables_decode(const Grammar& g, const Lalr& la, const ParseActions& p,
                                      const Tables& c) {
    const ParserArrays a = parser_arrays(g, p, c);
    const std::vector<int> no_actions(a.yylen.size(), 0);
    const int n = c.nstates;
    for (int s = 0; s < n; ++s) {
        for (int t = 0; t < g.ntokens; ++t) {
            const int v = g.symbol_value[t];
            ASSERT_EQ(decode_wide_action(a, s, v), decode_action(c.packed, n, s, v, a.yydefred))
                << "state " << s << " token " << g.symbol_name[t];
        }
    }
    int ngotos_checked = 0;
    for (int r = 3; r < g.nrules; ++r) {
        const ReductionRecord record =
            reduction_record(a, no_actions, static_cast<std::size_t>(r - 2));
        ASSERT_EQ(record[0], g.rrhs[r + 1] - g.rrhs[r] - 1) << "length of rule " << r;
        const int A = g.rlhs[r];
        ASSERT_EQ(record[1], g.symbol_value[A]) << "left side of rule " << r;
        const int base = record[2];
        for (int i = la.goto_map[A]; i < la.goto_map[A + 1]; ++i) {
            const int from = la.from_state[i];
            const int cell = base + from;
            const bool hit = base != 0 && cell >= 0 && cell <= c.packed.high &&
                             cell_record(a, static_cast<std::size_t>(cell))[0] == from;
            ASSERT_EQ(hit ? cell_record(a, static_cast<std::size_t>(cell))[1] : record[3],
                      la.to_state[i])
                << "goto on " << g.symbol_name[A] << " from " << from << " by rule " << r;
            ++ngotos_checked;
        }
    }
    EXPECT_GE(ngotos_checked, la.ngotos);  // each goto once for every rule of its nonterminal
}

}  // namespace grelk::test
