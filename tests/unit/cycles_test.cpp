// cycles_test.cpp: the nonterminals that derive themselves alone.

#include "automaton/cycles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar_builder.h"
#include "reader_fixture.h"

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

// One warning per cycle at the line of its first rule (an action inside a rule takes a rule
// number of its own before it), naming that rule's left side first.
TEST(Cycles, WarnsAtTheFirstRuleOfEachCycle) {
    const test::ReadResult r = test::read_clean(
        "%%\n"
        "s : 'x' { }\n"
        "  | c\n"
        "  | a\n"
        "  ;\n"
        "c : s ;\n"
        "a : b 'y' ;\n"
        "b : d | ;\n"
        "d : e ;\n"
        "e : b ;\n");
    const Lr0 automaton = lr0(r.g);
    test::MemStream err;
    Diagnostics d;
    d.err = err.fp();
    d.myname = "grelk";
    d.input_file_name = "g.y";
    warn_cycles(d, r.g, automaton);
    EXPECT_EQ(err.text(),
              "grelk: w - line 3 of \"g.y\", s derives itself through c: the parser can loop\n"
              "grelk: w - line 8 of \"g.y\", b derives itself through d and e: the parser can "
              "loop\n");
}

}  // namespace
}  // namespace grelk
