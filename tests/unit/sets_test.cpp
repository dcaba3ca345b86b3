// sets_test.cpp: the shared set family against std::set, across both forms of a set.

#include "automaton/sets.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace grelk {
namespace {

std::vector<int> members_of(const SharedSets& family, int s) {
    std::vector<int> out;
    family.members(s, out);
    return out;
}

// Sets over 70 members (lists of up to three, then rows of three words) built by finding and
// uniting at random: every number holds the members its std::set twin holds, and two numbers
// are equal exactly when their sets are.
TEST(SharedSets, UnionsMatchStdSetAndEqualSetsShareANumber) {
    const int n = 70;
    std::mt19937 random(3);
    SharedSets family(n);
    std::vector<int> numbers{SharedSets::empty};
    std::vector<std::set<int>> twins{{}};
    for (int step = 0; step < 3000; ++step) {
        if (random() % 4 == 0) {
            std::set<int> members;
            for (int k = static_cast<int>(random() % 5); k > 0; --k)
                members.insert(static_cast<int>(random() % n));
            const std::vector<uint32_t> list(members.begin(), members.end());
            numbers.push_back(family.find(list));
            twins.push_back(members);
        } else {
            const std::size_t i = random() % numbers.size();
            const std::size_t j = random() % numbers.size();
            numbers.push_back(family.unite(numbers[i], numbers[j]));
            std::set<int> members = twins[i];
            members.insert(twins[j].begin(), twins[j].end());
            twins.push_back(members);
        }
        const std::set<int>& last = twins.back();
        ASSERT_EQ(members_of(family, numbers.back()), std::vector<int>(last.begin(), last.end()));
        ASSERT_EQ(family.count(numbers.back()), static_cast<int>(last.size()));
        if (!last.empty()) {
            ASSERT_EQ(family.first_member(numbers.back()), *last.begin());
        }
    }
    for (std::size_t i = 0; i < numbers.size(); i += 7)
        for (std::size_t j = 0; j < numbers.size(); j += 5)
            ASSERT_EQ(numbers[i] == numbers[j], twins[i] == twins[j]) << i << ", " << j;
    // Each distinct set is stored once, and only sets that were asked for.
    EXPECT_EQ(family.size(),
              static_cast<int>(std::set<std::set<int>>(twins.begin(), twins.end()).size()));
}

// A family of some of the sets holds their members under new numbers, in order of first use.
TEST(SharedSets, OnlyKeepsTheNamedSets) {
    SharedSets family(100);
    const std::vector<uint32_t> small{3, 64};
    const std::vector<uint32_t> other{5};
    std::vector<uint32_t> large;
    for (uint32_t m = 0; m < 100; m += 2) large.push_back(m);
    const int a = family.find(small);
    family.find(other);  // not kept
    const int c = family.find(large);
    const int d = family.unite(a, c);  // a bit row
    std::vector<int> kept{d, SharedSets::empty, a, d};
    const SharedSets only = family.only(kept);
    EXPECT_EQ(kept, (std::vector<int>{1, SharedSets::empty, 2, 1}));
    EXPECT_EQ(only.size(), 3);
    std::vector<int> expected(large.begin(), large.end());
    expected.insert(expected.begin() + 2, 3);  // between 2 and 4
    EXPECT_EQ(members_of(only, 1), expected);
    EXPECT_EQ(members_of(only, 2), (std::vector<int>{3, 64}));
}

}  // namespace
}  // namespace grelk
