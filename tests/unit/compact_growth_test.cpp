// compact_growth_test.cpp: the packing of tables that grow past 32767 cells, of random vectors
// and of a grammar, against the placement rules read literally.

#include "output/compact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grammar_builder.h"
#include "literal_pack.h"
#include "test_support.h"

namespace grelk {
namespace {

using test::literal_pack;

// Numbers below n, the same on every platform.
struct Random {
    uint32_t seed;
    int operator()(int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    }
};

// Packs the vectors as the program does into `packed`, which must hold exactly the placement
// that the rules read literally give.
void expect_literal_placement(const Vectors& vectors, int first_column, PackedTable& packed) {
    const std::vector<int> order = sort_actions(vectors.vectors);
    const PackedTable expected = literal_pack(vectors, order, first_column);
    Diagnostics d;
    packed = pack_table(d, vectors, order, first_column);
    const PackedTable& p = packed;
    EXPECT_EQ(p.base, expected.base);
    ASSERT_EQ(p.high, expected.high);
    for (int c = 0; c <= p.high; ++c) {
        ASSERT_EQ(p.table[c], expected.table[c]) << "cell " << c;
        ASSERT_EQ(p.check[c], expected.check[c]) << "cell " << c;
    }
}

// Random rows and columns with wide keys, so that a few hundred vectors fill a table of tens
// of thousands of cells and the last ones are placed while the table grows.
Vectors random_vectors(uint32_t seed, int count, int key_range) {
    Random next{seed};
    Vectors vectors;
    for (int v = 0; v < count; ++v) {
        if (v > 0 && next(7) == 0) {
            const int w = next(v);  // a repeated vector
            const std::vector<int> froms(vectors.keys(w).begin(), vectors.keys(w).end());
            const std::vector<int> tos(vectors.values(w).begin(), vectors.values(w).end());
            vectors.add(froms, tos);
            continue;
        }
        std::vector<int> froms;
        std::vector<int> tos;
        for (int k = next(key_range / 4); k < key_range && froms.size() < 60; k += 1 + next(90)) {
            froms.push_back(k);
            tos.push_back(1 + next(5));
        }
        if (v % 2 == 1) std::reverse(froms.begin(), froms.end());  // keys out of order
        vectors.add(froms, tos);
    }
    return vectors;
}

TEST(CompactionPastTheOldLimit, PlacesExactlyWhereTheLiteralRulesDo) {
    // From tables of a few thousand cells to tables of about 100000 (keys up to 40000, past
    // every 16-bit number); each count is tried with several seeds.
    int past = 0;
    for (const auto& [count, key_range] :
         {std::pair{60, 3000}, {180, 3000}, {400, 3000}, {150, 40000}}) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << count << " vectors, keys below " << key_range << ", seed " << seed);
            PackedTable p;
            expect_literal_placement(random_vectors(seed, count, key_range), count / 2, p);
            if (p.high > 32767) ++past;
        }
    }
    EXPECT_GE(past, 6);  // the two largest counts go past 32767 cells with every seed
}

// Many vectors of two to five keys a few apart, after a few wide ones: the narrow vectors
// come last in the order and are placed in a table whose lower part is nearly full.
Vectors narrow_vectors(uint32_t seed, int count, int key_range) {
    Random next{seed};
    Vectors vectors;
    for (int v = 0; v < count; ++v) {
        const bool wide = v < count / 20;
        const int tally = wide ? 30 + next(40) : 2 + next(4);
        std::vector<int> froms;
        std::vector<int> tos;
        for (int k = next(key_range - 400); static_cast<int>(froms.size()) < tally;
             k += 1 + next(wide ? 12 : 3)) {
            froms.push_back(k);
            tos.push_back(1 + next(5));
        }
        vectors.add(froms, tos);
    }
    return vectors;
}

TEST(CompactionPastTheOldLimit, NarrowVectorsInANearlyFullTableLandWhereTheLiteralRulesPlaceThem) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PackedTable p;
        expect_literal_placement(narrow_vectors(seed, 3000, 1000), 1500, p);
    }
}

// Eleven states, one after each c_j, shift on every t_i and on their own d_j: eleven rows
// over the same 2947 keys that no two rows can share, the last one 400 entries longer, which
// take the table past 32767 cells.
Grammar wide_rows_grammar() {
    const int k = 2946;
    const int m = 11;
    std::string rules = "s :";
    for (int j = 0; j < m; ++j)
        rules += (j ? " | c" : " c") + std::to_string(j) + " Y" + std::to_string(j);
    rules += " ;";
    for (int j = 0; j < m; ++j) {
        rules += " Y" + std::to_string(j) + " : W | d" + std::to_string(j);
        for (int i = 0; j == m - 1 && i < 400; ++i) rules += " | e" + std::to_string(i);
        rules += " ;";
    }
    rules += " W :";
    for (int i = 0; i < k; ++i) rules += (i ? " | t" : " t") + std::to_string(i);
    return test::build_grammar(rules + " ;");
}

TEST(CompactionPastTheOldLimit, AGrammarsTablesLandWhereTheLiteralRulesPlaceThem) {
    const test::Phases ph(wide_rows_grammar());
    Vectors v;
    v.nstates = ph.a.nstates;
    v.vectors.resize(2 * v.nstates + ph.g.nvars);
    token_actions(ph.g, ph.p, v);
    goto_actions(ph.g, ph.la, v);
    PackedTable p;
    expect_literal_placement(v, 2 * v.nstates, p);
    ASSERT_GT(p.high, 32767);
}

}  // namespace
}  // namespace grelk
