// compact_growth_test.cpp: the packing near the end of a growing table, against the placement
// and growth rules read literally, the fatal limit included.

#include "output/compact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "defs.h"
#include "test_support.h"

namespace grelk {
namespace {

// The placement rules read literally: candidates one by one from lowzero, keys in vector
// order, growth by 200 cells when a tested cell lies past the table, and the fatal limit.
// Returns nothing when the run would end with "maximum table size exceeded".
std::optional<PackedTable> literal_pack(const std::vector<Vector>& vectors,
                                        const std::vector<int>& order, int first_column) {
    PackedTable p;
    p.base.assign(vectors.size(), 0);
    int maxtable = 1000;
    p.table.assign(maxtable, 0);
    p.check.assign(maxtable, -1);
    std::set<int> used;
    int lowzero = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vector& v = vectors[order[i]];
        int base = 0;
        bool matched = false;
        for (int j = static_cast<int>(i) - 1; order[i] < first_column && j >= 0; --j) {
            const Vector& w = vectors[order[j]];
            if (w.width != v.width || w.tally != v.tally) break;
            if (w.froms == v.froms && w.tos == v.tos) {
                base = p.base[order[j]];
                matched = true;
                break;
            }
        }
        if (!matched) {
            const int low = *std::min_element(v.froms.begin(), v.froms.end());
            for (int j = lowzero - low;; ++j) {
                if (j == 0) continue;
                bool ok = true;
                for (int16_t k : v.froms) {
                    const int cell = j + k;
                    if (cell >= maxtable) {
                        if (cell >= MAXTABLE) return std::nullopt;
                        while (maxtable <= cell) maxtable += 200;
                        p.table.resize(maxtable, 0);
                        p.check.resize(maxtable, -1);
                    }
                    if (p.check[cell] != -1) {
                        ok = false;
                        break;
                    }
                }
                if (!ok || used.count(j) != 0) continue;
                for (int n = 0; n < v.tally; ++n) {
                    p.table[j + v.froms[n]] = v.tos[n];
                    p.check[j + v.froms[n]] = v.froms[n];
                    p.high = std::max(p.high, j + v.froms[n]);
                }
                while (lowzero < maxtable && p.check[lowzero] != -1) ++lowzero;
                base = j;
                break;
            }
        }
        used.insert(base);
        p.base[order[i]] = static_cast<int16_t>(base);
    }
    return p;
}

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
