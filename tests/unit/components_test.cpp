// components_test.cpp: closing sets under a relation, against repeated union to a fixed point.

#include "automaton/components.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace grelk {
namespace {

Relation relation_of(const std::vector<std::vector<int>>& successors) {
    Relation R;
    for (const std::vector<int>& s : successors) {
        R.first.push_back(static_cast<int>(R.succ.size()));
        R.succ.insert(R.succ.end(), s.begin(), s.end());
    }
    R.first.push_back(static_cast<int>(R.succ.size()));
    return R;
}

// Unions each successor's row into its source's until nothing changes.
std::vector<uint32_t> fixed_point(const std::vector<std::vector<int>>& successors,
                                  std::vector<uint32_t> sets, int rowsize) {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t x = 0; x < successors.size(); ++x) {
            for (int y : successors[x]) {
                for (int w = 0; w < rowsize; ++w) {
                    const uint32_t before = sets[x * rowsize + w];
                    sets[x * rowsize + w] |= sets[static_cast<std::size_t>(y) * rowsize + w];
                    changed |= sets[x * rowsize + w] != before;
                }
            }
        }
    }
    return sets;
}

// Random relations, sparse (mostly singleton components and chains) to dense (a few large
// components), with self-loops and repeated edges, over sets of one to three words.
TEST(CloseOver, MatchesRepeatedUnion) {
    struct Case {
        int n;
        int nedges;
        int rowsize;
    };
    const std::vector<Case> cases = {
        {1, 1, 1}, {40, 20, 1}, {40, 60, 2}, {60, 200, 3}, {200, 190, 1}, {200, 800, 2},
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(testing::Message()
                         << c.n << " members, " << c.nedges << " edges, trial " << trial);
            std::vector<std::vector<int>> successors(c.n);
            for (int k = 0; k < c.nedges; ++k) {
                successors[random() % c.n].push_back(static_cast<int>(random() % c.n));
            }
            std::vector<uint32_t> sets(static_cast<std::size_t>(c.n) * c.rowsize);
            for (uint32_t& word : sets) word = random() % 4 == 0 ? random() : 0;  // many empty
            const std::vector<uint32_t> expected = fixed_point(successors, sets, c.rowsize);
            close_over(relation_of(successors), sets.data(), c.rowsize);
            EXPECT_EQ(sets, expected);
        }
    }
}

// The same relations over sets of a family with 70 possible members (three words), so that
// sets pass from lists to bit rows as they grow, against unions of std::set.
TEST(CloseOver, FamilySetsMatchRepeatedUnion) {
    std::mt19937 random(5);
    const int nmembers = 70;
    for (const auto& [n, nedges] : {std::pair{40, 60}, {60, 200}, {200, 190}, {200, 800}}) {
        for (int trial = 0; trial < 10; ++trial) {
            SCOPED_TRACE(testing::Message()
                         << n << " sets, " << nedges << " edges, trial " << trial);
            std::vector<std::vector<int>> successors(n);
            for (int k = 0; k < nedges; ++k)
                successors[random() % n].push_back(static_cast<int>(random() % n));
            SharedSets family(nmembers);
            std::vector<int> sets(n);
            std::vector<std::set<int>> expected(n);
            for (int i = 0; i < n; ++i) {
                const int size = random() % 3 == 0 ? static_cast<int>(random() % 6) : 0;
                for (int k = 0; k < size; ++k)
                    expected[i].insert(static_cast<int>(random() % nmembers));
                const std::vector<uint32_t> list(expected[i].begin(), expected[i].end());
                sets[i] = family.find(list);
            }
            for (bool changed = true; changed;) {
                changed = false;
                for (int x = 0; x < n; ++x) {
                    for (int y : successors[x]) {
                        const std::size_t before = expected[x].size();
                        expected[x].insert(expected[y].begin(), expected[y].end());
                        changed |= expected[x].size() != before;
                    }
                }
            }
            close_over(relation_of(successors), family, sets);
            for (int i = 0; i < n; ++i) {
                std::vector<int> members;
                family.members(sets[i], members);
                ASSERT_EQ(members, std::vector<int>(expected[i].begin(), expected[i].end()))
                    << "set " << i;
                ASSERT_EQ(family.count(sets[i]), static_cast<int>(expected[i].size()));
                // Equal sets are one set of the family.
                for (int j = 0; j < i; ++j)
                    ASSERT_EQ(sets[i] == sets[j], expected[i] == expected[j]) << i << ", " << j;
            }
        }
    }
}

// A million members in one chain, then in one cycle: the traversal must not recurse.
TEST(CloseOver, LongChainsAndCycles) {
    const int n = 1 << 20;
    for (const bool cycle : {false, true}) {
        SCOPED_TRACE(cycle ? "cycle" : "chain");
        std::vector<std::vector<int>> successors(n);
        for (int i = 0; i + 1 < n; ++i) successors[i].push_back(i + 1);
        if (cycle) successors[n - 1].push_back(0);
        std::vector<uint32_t> sets(n);
        for (int i = 0; i < n; ++i) sets[i] = 1u << (i % 32);
        close_over(relation_of(successors), sets.data(), 1);
        // In the chain, member i reaches the bits of i .. n-1; in the cycle, every bit.
        EXPECT_EQ(sets[0], 0xffffffffu);
        EXPECT_EQ(sets[n - 32], 0xffffffffu);
        EXPECT_EQ(sets[n - 2], cycle ? 0xffffffffu : 0xc0000000u);
        EXPECT_EQ(sets[n - 1], cycle ? 0xffffffffu : 0x80000000u);
    }
}

}  // namespace
}  // namespace grelk
