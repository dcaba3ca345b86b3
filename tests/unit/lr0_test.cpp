// lr0_test.cpp: the LR(0) states, their numbering, successors and complete rules.

#include "automaton/lr0.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::MemStream;

Lr0 states_of(const Grammar& g) { return lr0(g); }

std::vector<int> items_of(const Lr0& a, int state) {
    return std::vector<int>(a.states[state].items.begin(), a.states[state].items.end());
}

std::vector<int> targets_of(const Lr0& a, int state) {
    for (const shifts& sp : a.shift_list) {
        if (sp.number == state) return std::vector<int>(sp.targets.begin(), sp.targets.end());
    }
    return {};
}

std::vector<int> rules_of(const Lr0& a, int state) {
    for (const reductions& rp : a.reduction_list) {
        if (rp.number == state) return std::vector<int>(rp.rules.begin(), rp.rules.end());
    }
    return {};
}

TEST(Lr0, SingleRuleGrammar) {
    // Symbols: 0 $end, 1 error, 2 x, 3 $accept, 4 goal. Items: 1 goal 2 $end 3 -2 4 x 5 -3.
    const Grammar g = build_grammar("goal : x");
    const Lr0 a = states_of(g);
    ASSERT_EQ(a.nstates, 3);
    EXPECT_EQ(items_of(a, 0), (std::vector<int>{1}));
    EXPECT_EQ(a.states[1].accessing_symbol, 2);
    EXPECT_EQ(items_of(a, 1), (std::vector<int>{5}));
    EXPECT_EQ(a.states[2].accessing_symbol, 4);
    EXPECT_EQ(items_of(a, 2), (std::vector<int>{2}));
    ASSERT_EQ(a.shift_list.size(), 1u);  // the accept state has no successor on $end
    EXPECT_EQ(targets_of(a, 0), (std::vector<int>{1, 2}));
    ASSERT_EQ(a.reduction_list.size(), 1u);
    EXPECT_EQ(rules_of(a, 1), (std::vector<int>{3}));
}

TEST(Lr0, NumbersStatesBreadthFirstAndSharesEqualKernels) {
    // s : a c | b c ; a : x ; b : y ; c : z   -- c after a and after b: two states, since
    // their kernels differ; z after either reaches one shared state "c : z .".
    const Grammar g = build_grammar("s : a c | b c ; a : x ; b : y ; c : z");
    const Lr0 a = states_of(g);
    std::vector<std::string> accessed;
    for (const core& s : a.states) accessed.push_back(g.symbol_name[s.accessing_symbol]);
    // State 0's successors by symbol (x, y, s, a, b), then those of 1 .. 5 in turn.
    EXPECT_EQ(accessed, (std::vector<std::string>{"$end", "x", "y", "s", "a", "b", "z", "c", "c"}));
    EXPECT_EQ(targets_of(a, 4), (std::vector<int>{6, 7}));
    EXPECT_EQ(targets_of(a, 5), (std::vector<int>{6, 8}));
    EXPECT_EQ(rules_of(a, 7), (std::vector<int>{3}));
    EXPECT_EQ(rules_of(a, 8), (std::vector<int>{4}));
    for (int s = 1; s < a.nstates; ++s) {
        for (int item : a.states[s].items)
            EXPECT_EQ(g.ritem[item - 1], a.states[s].accessing_symbol);
    }
}

TEST(Lr0, KernelsWithTheSameFirstItemStayDistinct) {
    // Items: 4 p 5 t 6 -3 | 7 q 8 u 9 -4 | 10 x 11 y 12 -5 | 13 t 14 -6 | 15 x 16 z 17 -7.
    // On x, the state after p collects {11} and the state after q collects {11, 16}.
    const Grammar g = build_grammar("s : p t | q u ; t : x y ; u : t | x z");
    const Lr0 a = states_of(g);
    EXPECT_EQ(targets_of(a, 1), (std::vector<int>{4, 5}));
    EXPECT_EQ(targets_of(a, 2), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(items_of(a, 4), (std::vector<int>{11}));
    EXPECT_EQ(items_of(a, 6), (std::vector<int>{11, 16}));
    // y after either x state reaches the one state {t : x y .}.
    const std::vector<int> after4 = targets_of(a, 4);
    const std::vector<int> after6 = targets_of(a, 6);
    ASSERT_EQ(after4.size(), 1u);
    ASSERT_EQ(after6.size(), 2u);
    EXPECT_EQ(after4[0], after6[0]);
}

// note [exponential grammar]: the grammar of the strings over {a, b} whose k-th symbol from
// the end is an a is right-linear; its LR(0) states track which of the last k symbols were
// a's, so there are about 2^k of them.
Grammar kth_from_end(int k) {
    std::string rules = "s : a s | b s | a c1 ;";
    for (int i = 1; i < k - 1; ++i) {
        rules += " c" + std::to_string(i) + " : a c" + std::to_string(i + 1) + " | b c" +
                 std::to_string(i + 1) + " ;";
    }
    rules += " c" + std::to_string(k - 1) + " : a | b ;";
    return build_grammar(rules);
}

TEST(Lr0, GrowsExponentiallyOnAnNfaLikeGrammar) {
    EXPECT_GT(states_of(kth_from_end(8)).nstates, 1 << 7);
}

TEST(Lr0, NumbersStatesPast32767) {
    const Lr0 a = states_of(kth_from_end(16));
    const Grammar g = kth_from_end(16);
    ASSERT_GT(a.nstates, 32767);
    // Every successor of every state is entered on the symbol before its kernel items, a
    // state's number is its place in the list, however high, and no kernel is there twice.
    std::set<std::vector<int>> kernels;
    for (int s = 0; s < a.nstates; ++s) {
        ASSERT_EQ(a.states[s].number, s);
        ASSERT_TRUE(kernels.insert(items_of(a, s)).second) << "state " << s;
    }
    for (const shifts& sp : a.shift_list) {
        for (const int t : sp.targets) {
            ASSERT_GT(t, 0);
            ASSERT_LT(t, a.nstates);
            for (const int item : a.states[t].items)
                ASSERT_EQ(g.ritem[item - 1], a.states[t].accessing_symbol) << "state " << t;
        }
    }
}

}  // namespace
}  // namespace grelk
