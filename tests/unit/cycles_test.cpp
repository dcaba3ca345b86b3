// cycles_test.cpp: the nonterminals that derive themselves alone.

#include "automaton/cycles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::Phases;

// Each cycle as its members' names and the table number of its first rule.
std::vector<std::string> describe(const Phases& ph) {
    std::vector<std::string> out;
    for (const Cycle& c : find_cycles(ph.g, ph.a)) {
        std::string text;
        for (int A : c.members) text += ph.g.symbol_name[A] + " ";
        out.push_back(text + "by rule " + std::to_string(c.rule - 2));
    }
    return out;
}

TEST(Cycles, FindsEveryNonterminalThatDerivesItselfAlone) {
    struct Case {
        const char* rules;
        std::vector<std::string> cycles;
    };
    const std::vector<Case> cases = {
        {"s : 'x' | c ; c : s", {"s c by rule 2"}},
        {"s : s | 'x'", {"s by rule 1"}},
        // the symbols beside s derive the empty string
        {"s : a s b | 'x' ; a : ; b : ", {"s by rule 1"}},
        // b derives the empty string through a, and a derives b
        {"s : a b 'x' ; a : b | 'y' ; b : a | ", {"a b by rule 2"}},
        // two cycles, by their first rules
        {"s : b | a ; a : a | 'x' ; b : c ; c : 'y' | b", {"a by rule 3", "b c by rule 5"}},
        // recursion that consumes a token is no cycle
        {"s : s 'x' | 'x' ; t : 'y' t | ", {}},
        // nor is a rule whose other symbol cannot derive the empty string
        {"s : a c ; a : s | ; c : 'z'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Phases ph(build_grammar(c.rules));
        EXPECT_EQ(describe(ph), c.cycles);
    }
}

// A chain of 100,000 unit rules closed into one cycle: the traversal keeps its own stack.
TEST(Cycles, LongChainIsOneCycle) {
    constexpr int n = 100000;
    std::string rules = "s : n0 | 'x'";
    for (int k = 0; k < n; ++k)
        rules += " ; n" + std::to_string(k) + " : n" + std::to_string((k + 1) % n);
    const Phases ph(build_grammar(rules));
    const std::vector<Cycle> cycles = find_cycles(ph.g, ph.a);
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_EQ(cycles[0].members.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(cycles[0].rule, 5);  // n0 : n1
}

}  // namespace
}  // namespace grelk
