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
#include "output/tables.h"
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
inline std::string decode_wide_action(const WideTables& w, int s, int value,
                                      const std::vector<int>& yydefred) {
    const auto field = [](const std::vector<int>& records, int width, int i, int k) {
        return records[static_cast<std::size_t>(i) * width + k];
    };
    const int ncells = static_cast<int>(w.cells.size()) / WideTables::cell_fields;
    const auto hit = [&](int base) {
        const int cell = base + value;
        return base != 0 && cell >= 0 && cell < ncells &&
               field(w.cells, WideTables::cell_fields, cell, 0) == value;
    };
    const int sindex = field(w.index, WideTables::index_fields, s, 0);
    const int rindex = field(w.index, WideTables::index_fields, s, 1);
    if (hit(sindex))
        return "shift " +
               std::to_string(field(w.cells, WideTables::cell_fields, sindex + value, 1));
    if (hit(rindex))
        return "reduce " +
               std::to_string(field(w.cells, WideTables::cell_fields, rindex + value, 1));
    if (yydefred[s] != 0) return "default " + std::to_string(yydefred[s]);
    return "error";
}

// The records of the wide form, built from the tables of `c`, decoded as the wide parser reads
// them: every state's action on every token, each rule's length and left side, and every goto
// through each rule of its nonterminal, whose record carries the goto row.
inline void expect_wide_tables_decode(const Grammar& g, const Lalr& la, const ParseActions& p,
                                      const Tables& c) {
    const ParserArrays arrays = parser_arrays(g, p, c);
    const WideTables w = wide_tables(arrays, std::vector<int>(arrays.yylen.size(), 0));
    const int n = c.nstates;
    ASSERT_EQ(w.index.size(), static_cast<std::size_t>(n) * WideTables::index_fields);
    for (int s = 0; s < n; ++s) {
        for (int t = 0; t < g.ntokens; ++t) {
            const int v = g.symbol_value[t];
            ASSERT_EQ(decode_wide_action(w, s, v, arrays.yydefred),
                      decode_action(c.packed, n, s, v, arrays.yydefred))
                << "state " << s << " token " << g.symbol_name[t];
        }
    }
    const auto record = [&](int rule, int k) {
        return w.reductions[static_cast<std::size_t>(rule - 2) * WideTables::reduction_fields +
                            static_cast<std::size_t>(k)];
    };
    ASSERT_EQ(w.reductions.size(),
              static_cast<std::size_t>(g.nrules - 2) * WideTables::reduction_fields);
    int ngotos_checked = 0;
    for (int r = 3; r < g.nrules; ++r) {
        ASSERT_EQ(record(r, 0), g.rrhs[r + 1] - g.rrhs[r] - 1) << "length of rule " << r;
        const int A = g.rlhs[r];
        ASSERT_EQ(record(r, 1), g.symbol_value[A]) << "left side of rule " << r;
        const int base = record(r, 2);
        for (int i = la.goto_map[A]; i < la.goto_map[A + 1]; ++i) {
            const int from = la.from_state[i];
            const int cell = base + from;
            const bool hit = base != 0 && cell >= 0 && cell <= c.packed.high &&
                             w.cells[static_cast<std::size_t>(cell) * 2] == from;
            ASSERT_EQ(hit ? w.cells[static_cast<std::size_t>(cell) * 2 + 1] : record(r, 3),
                      la.to_state[i])
                << "goto on " << g.symbol_name[A] << " from " << from << " by rule " << r;
            ++ngotos_checked;
        }
    }
    EXPECT_GE(ngotos_checked, la.ngotos);  // each goto once for every rule of its nonterminal
}

}  // namespace grelk::test
