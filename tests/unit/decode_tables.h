// decode_tables.h: reads the packed tables back as the generated parser does and holds them
// against the resolved action lists and the gotos, for every state, token and goto.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/defs.h"
#include "output/compact.h"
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

}  // namespace grelk::test
