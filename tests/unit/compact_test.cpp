// compact_test.cpp: building the sparse vectors and packing them first-fit into table/check.

#include "output/compact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/defs.h"
#include "literal_pack.h"
#include "test_support.h"

namespace grelk {
namespace {

// The entries of one vector: keys and values.
struct Entries {
    std::vector<int> froms;
    std::vector<int> tos;
};

Entries make_vector(std::vector<int> froms, std::vector<int> tos) { return {froms, tos}; }

// The vectors of `list`, in order; empty entries make an empty vector.
Vectors vectors_of(const std::vector<Entries>& list) {
    Vectors vectors;
    for (const Entries& e : list) vectors.add(e.froms, e.tos);
    return vectors;
}

std::vector<int> keys_of(const Vectors& v, int n) { return {v.keys(n).begin(), v.keys(n).end()}; }
std::vector<int> values_of(const Vectors& v, int n) {
    return {v.values(n).begin(), v.values(n).end()};
}

// Packs `vectors` (rows below first_column, columns from it) in sorted order.
PackedTable pack(const Vectors& vectors, int first_column) {
    Diagnostics d;
    return pack_table(d, vectors, sort_actions(vectors.vectors), first_column);
}

// Every entry of every non-empty vector is found through its base.
void expect_lookups(const Vectors& vectors, const PackedTable& p) {
    for (int v = 0; v < static_cast<int>(vectors.vectors.size()); ++v) {
        if (vectors.vectors[v].tally == 0) {
            EXPECT_EQ(p.base[v], 0) << "vector " << v;
            continue;
        }
        EXPECT_NE(p.base[v], 0) << "vector " << v;
        for (int n = 0; n < vectors.vectors[v].tally; ++n) {
            const int cell = p.base[v] + vectors.keys(v)[n];
            ASSERT_GE(cell, 0);
            ASSERT_LE(cell, p.high);
            EXPECT_EQ(p.check[cell], vectors.keys(v)[n]);
            EXPECT_EQ(p.table[cell], vectors.values(v)[n]);
        }
    }
}

TEST(Compaction, NeverUsesBaseZero) {
    // The first candidate is lowzero - 0 = 0, so the vector moves up to base 1.
    const Vectors vectors = vectors_of({make_vector({0, 2}, {5, 6})});
    const PackedTable p = pack(vectors, 1);
    EXPECT_EQ(p.base[0], 1);
    EXPECT_EQ(p.high, 3);
    EXPECT_EQ(std::vector<int>(p.table.begin(), p.table.begin() + 4),
              (std::vector<int>{0, 5, 0, 6}));
    EXPECT_EQ(std::vector<int>(p.check.begin(), p.check.begin() + 4),
              (std::vector<int>{-1, 0, -1, 2}));
}

TEST(Compaction, IdenticalRowsShareABaseButColumnsDoNot) {
    // Vectors 0 and 1 are rows, 2 and 3 columns; all four have the same entries.
    const Vectors vectors = vectors_of(std::vector<Entries>(4, make_vector({1, 3}, {7, 8})));
    const PackedTable p = pack(vectors, 2);
    EXPECT_EQ(p.base[0], p.base[1]);
    EXPECT_NE(p.base[2], p.base[3]);
    EXPECT_NE(p.base[0], p.base[2]);
    EXPECT_NE(p.base[0], p.base[3]);
    int filled = 0;
    for (int c = 0; c <= p.high; ++c) filled += p.check[c] != -1;
    EXPECT_EQ(filled, 6);  // the shared row once, each column apart
    expect_lookups(vectors, p);
}

TEST(Compaction, ABaseTakenByAnotherVectorIsSkippedEvenWhenItsCellsAreFree) {
    // {0,3} goes first (wider) to base 1, filling cells 1 and 4. For {1,2}: base -1 hits cell 1,
    // base 0 is never used, base 1 has free cells 2 and 3 but belongs to the first vector,
    // bases 2 and 3 hit cell 4, so base 4 wins.
    const Vectors vectors = vectors_of({make_vector({0, 3}, {1, 2}), make_vector({1, 2}, {3, 4})});
    const PackedTable p = pack(vectors, 2);
    EXPECT_EQ(p.base[0], 1);
    EXPECT_EQ(p.base[1], 4);
    expect_lookups(vectors, p);
}

TEST(Compaction, LargeKeysGetNegativeBases) {
    const Vectors vectors = vectors_of({make_vector({257, 258}, {3, 4}), {}});
    const PackedTable p = pack(vectors, 2);
    EXPECT_EQ(p.base[0], -257);
    EXPECT_EQ(p.base[1], 0);
    EXPECT_EQ(p.high, 1);
    expect_lookups(vectors, p);
}

TEST(Compaction, NoVectorsLeaveOneFreeCell) {
    const PackedTable p = pack(vectors_of(std::vector<Entries>(3)), 2);
    EXPECT_EQ(p.high, 0);
    EXPECT_EQ(p.table[0], 0);
    EXPECT_EQ(p.check[0], -1);
}

TEST(Compaction, OrdersByWidthThenTallyThenNumber) {
    const Vectors vectors = vectors_of({
        make_vector({0, 1}, {1, 1}),        // width 2, tally 2
        {},                                 // empty: not ordered
        make_vector({0, 4}, {1, 1}),        // width 5, tally 2
        make_vector({0, 1}, {2, 2}),        // width 2, tally 2, after vector 0
        make_vector({0, 2, 4}, {1, 1, 1}),  // width 5, tally 3
        make_vector({3}, {1}),              // width 1, tally 1
    });
    EXPECT_EQ(sort_actions(vectors.vectors), (std::vector<int>{4, 2, 0, 3, 5}));
}

// Vectors {0, 40000} with distinct values land at bases 1, 2, ...: the table grows past every
// 16-bit cell number, and its keys and bases do not fit 16 bits either.
TEST(Compaction, GrowsAsFarAsTheVectorsNeed) {
    std::vector<Entries> list;
    for (int i = 0; i < 600; ++i) list.push_back(make_vector({0, 40000}, {i + 1, 1}));
    const Vectors vectors = vectors_of(list);
    const PackedTable p = pack(vectors, 600);
    EXPECT_EQ(p.base[599], 600);
    EXPECT_EQ(p.high, 40600);
    expect_lookups(vectors, p);
}

TEST(Compaction, PlacesExactlyWhereTheLiteralSearchDoes) {
    // Random rows over a few hundred keys, with repeated rows, and random columns.
    uint32_t seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<Entries> list;
        const int nrows = 60 + next(60);
        for (int v = 0; v < nrows + 40; ++v) {
            if (v > 0 && v < nrows && next(4) == 0) {
                list.push_back(list[next(v)]);  // a repeated row (or an empty one)
                continue;
            }
            std::vector<int> froms, tos;
            const int range = v < nrows ? 300 : 120;
            for (int k = next(range); k < range && froms.size() < 12; k += 1 + next(40)) {
                froms.push_back(k);
                tos.push_back(1 + next(3));
            }
            list.push_back(make_vector(froms, tos));
        }
        const Vectors vectors = vectors_of(list);
        const std::vector<int> order = sort_actions(vectors.vectors);
        Diagnostics d;
        const PackedTable fast = pack_table(d, vectors, order, nrows);
        const PackedTable slow = test::literal_pack(vectors, order, nrows);
        ASSERT_EQ(fast.base, slow.base) << "round " << round;
        ASSERT_EQ(fast.high, slow.high);
        for (int c = 0; c <= fast.high; ++c) {
            ASSERT_EQ(fast.table[c], slow.table[c]);
            ASSERT_EQ(fast.check[c], slow.check[c]);
        }
        expect_lookups(vectors, fast);
    }
}

// Two states and tokens $end(0), error(256), a(257), b(258); nonterminals $accept, S, T.
Grammar small_grammar() {
    Grammar g;
    g.ntokens = 4;
    g.nsyms = 7;
    g.nvars = 3;
    g.start_symbol = 4;
    g.symbol_name = {"$end", "error", "a", "b", "$accept", "S", "T"};
    g.symbol_value = {0, 256, 257, 258, -1, 0, 1};
    return g;
}

action make_action(int symbol, int number, uint8_t code, uint8_t suppressed = ACTIVE) {
    action a;
    a.symbol = symbol;
    a.number = number;
    a.action_code = code;
    a.suppressed = suppressed;
    return a;
}

TEST(Compaction, RowsHoldTheActiveActionsButNotTheDefaultReduction) {
    const Grammar g = small_grammar();
    ParseActions actions;
    actions.parser = {
        // state 0: shifts on b and a (keys in token order), a suppressed shift on $end
        {make_action(0, 9, SHIFT, LOST_CONFLICT), make_action(2, 3, SHIFT),
         make_action(3, 4, SHIFT)},
        // state 1: reduce by 5 on $end and a, by the default 6 on b
        {make_action(0, 5, REDUCE), make_action(2, 5, REDUCE), make_action(3, 6, REDUCE)},
        {},  // state 2: no actions
    };
    actions.defred = {0, 6, 0};
    Vectors v;
    v.nstates = 3;
    v.vectors.resize(2 * 3 + g.nvars);
    token_actions(g, actions, v);
    EXPECT_EQ(keys_of(v, 0), (std::vector<int>{257, 258}));
    EXPECT_EQ(values_of(v, 0), (std::vector<int>{3, 4}));
    EXPECT_EQ(v.vectors[0].width, 2);
    EXPECT_EQ(v.vectors[3].tally, 0);  // state 0 reduces nothing
    EXPECT_EQ(v.vectors[1].tally, 0);
    EXPECT_EQ(keys_of(v, 4), (std::vector<int>{0, 257}));
    EXPECT_EQ(values_of(v, 4), (std::vector<int>{3, 3}));  // table rule = rule - 2
    EXPECT_EQ(v.vectors[4].width, 258);
    EXPECT_EQ(v.vectors[2].tally + v.vectors[5].tally, 0);
}

TEST(Compaction, DefaultGotoIsTheMostFrequentTargetAndTheLowestOnATie) {
    const Grammar g = small_grammar();
    Lalr la;
    la.goto_map = {0, 0, 0, 0, 0, 0, 4, 6};  // S: gotos 0..3, T: gotos 4..5
    la.from_state = {0, 2, 5, 7, 1, 3};
    la.to_state = {6, 4, 4, 6, 8, 5};
    Vectors v;
    v.nstates = 9;
    v.vectors.resize(2 * 9 + g.nvars);
    goto_actions(g, la, v);
    // S enters 6 twice and 4 twice: 4 wins. T enters 8 and 5 once each: 5 wins.
    EXPECT_EQ(v.dgoto, (std::vector<int>{4, 5}));
    EXPECT_EQ(keys_of(v, 18), (std::vector<int>{0, 7}));
    EXPECT_EQ(values_of(v, 18), (std::vector<int>{6, 6}));
    EXPECT_EQ(v.vectors[18].width, 8);
    EXPECT_EQ(keys_of(v, 19), (std::vector<int>{1}));
    EXPECT_EQ(values_of(v, 19), (std::vector<int>{8}));
}

TEST(Compaction, ASymbolWithOneTargetOrNoGotosHasAnEmptyColumn) {
    const Grammar g = small_grammar();
    Lalr la;
    la.goto_map = {0, 0, 0, 0, 0, 0, 2, 2};  // S: two gotos into state 3, T: none
    la.from_state = {0, 1};
    la.to_state = {3, 3};
    Vectors v;
    v.nstates = 4;
    v.vectors.resize(2 * 4 + g.nvars);
    goto_actions(g, la, v);
    EXPECT_EQ(v.dgoto, (std::vector<int>{3, 0}));
    EXPECT_EQ(v.vectors[8].tally, 0);
    EXPECT_EQ(v.vectors[9].tally, 0);
}

}  // namespace
}  // namespace grelk
