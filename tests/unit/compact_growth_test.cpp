// compact_growth_test.cpp: the packing near the end of a growing table, against the placement
// and growth rules read literally, the fatal limit included.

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

using test::literal_pack;

// Random rows and columns with wide keys, so that about a hundred vectors fill a table of
// tens of thousands of cells and the last ones are placed while the table grows.
std::vector<Vector> random_vectors(uint32_t seed, int count, int key_range) {
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    std::vector<Vector> vectors;
    for (int v = 0; v < count; ++v) {
        if (v > 0 && next(7) == 0) {
            vectors.push_back(vectors[next(v)]);  // a repeated vector
            continue;
        }
        Vector vec;
        for (int k = next(key_range / 4); k < key_range && vec.tally < 60; k += 1 + next(90)) {
            vec.froms.push_back(static_cast<int16_t>(k));
            vec.tos.push_back(static_cast<int16_t>(1 + next(5)));
            ++vec.tally;
        }
        if (v % 2 == 1) std::reverse(vec.froms.begin(), vec.froms.end());  // keys out of order
        const auto [low, high] = std::minmax_element(vec.froms.begin(), vec.froms.end());
        vec.width = static_cast<int16_t>(*high - *low + 1);
        vectors.push_back(vec);
    }
    return vectors;
}

TEST(CompactionNearTheLimit, PlacesAndStopsExactlyWhereTheLiteralRulesDo) {
    // From tables well inside the limit to tables that must stop: each count is tried with
    // several seeds, and both outcomes occur.
    int stopped = 0;
    int packed = 0;
    for (const int count : {60, 120, 130, 180}) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << count << " vectors, seed " << seed);
            const std::vector<Vector> vectors = random_vectors(seed, count, 3000);
            const std::vector<int> order = sort_actions(vectors);
            const std::optional<PackedTable> expected = literal_pack(vectors, order, count / 2);
            test::MemStream err;
            Diagnostics d;
            d.err = err.fp();
            try {
                const PackedTable p = pack_table(d, vectors, order, count / 2);
                ASSERT_TRUE(expected.has_value()) << "packed where the rules stop";
                EXPECT_EQ(p.base, expected->base);
                ASSERT_EQ(p.high, expected->high);
                for (int c = 0; c <= p.high; ++c) {
                    ASSERT_EQ(p.table[c], expected->table[c]) << "cell " << c;
                    ASSERT_EQ(p.check[c], expected->check[c]) << "cell " << c;
                }
                ++packed;
            } catch (const RunEnd& end) {
                EXPECT_FALSE(expected.has_value()) << "stopped where the rules pack";
                EXPECT_EQ(end.status, 2);
                EXPECT_EQ(err.text(), "yacc: f - maximum table size exceeded\n");
                ++stopped;
            }
        }
    }
    EXPECT_GT(packed, 0);
    EXPECT_GT(stopped, 0);
}

}  // namespace
}  // namespace grelk
