// verbose_test.cpp: the state report.

#include "report/verbose.h"

#include <gtest/gtest.h>

#include <string>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::Phases;

TEST(Verbose, SingleRuleGrammar) {
    const Phases ph(build_grammar("goal : x"));
    const std::string expected =
        "\f\n"
        "state 0\n"
        "\t$accept : . goal $end  (0)\n"
        "\n"
        "\tx  shift 1\n"
        "\t.  error\n"
        "\n"
        "\tgoal  goto 2\n"
        "\n"
        "\n"
        "state 1\n"
        "\tgoal : x .  (1)\n"
        "\n"
        "\t.  reduce 1\n"
        "\n"
        "\n"
        "state 2\n"
        "\t$accept : goal . $end  (0)\n"
        "\n"
        "\t$end  accept\n"
        "\n"
        "\n"
        "3 terminals, 2 nonterminals\n"
        "2 grammar rules, 3 states\n";
    EXPECT_EQ(ph.report(), expected);
    EXPECT_EQ(ph.err, "");
}

// E : E '+' E | x without precedence: the conflict line heads state 4, whose shift stays and
// whose reduction on '+' lost; the conflict summary precedes the totals.
TEST(Verbose, ShiftReduceConflict) {
    const Phases ph(build_grammar("E : E '+' E | x"));
    const std::string expected =
        "\f\n"
        "state 0\n"
        "\t$accept : . E $end  (0)\n"
        "\n"
        "\tx  shift 1\n"
        "\t.  error\n"
        "\n"
        "\tE  goto 2\n"
        "\n\n"
        "state 1\n"
        "\tE : x .  (2)\n"
        "\n"
        "\t.  reduce 2\n"
        "\n\n"
        "state 2\n"
        "\t$accept : E . $end  (0)\n"
        "\tE : E . '+' E  (1)\n"
        "\n"
        "\t$end  accept\n"
        "\t'+'  shift 3\n"
        "\t.  error\n"
        "\n\n"
        "state 3\n"
        "\tE : E '+' . E  (1)\n"
        "\n"
        "\tx  shift 1\n"
        "\t.  error\n"
        "\n"
        "\tE  goto 4\n"
        "\n\n"
        "4: shift/reduce conflict (shift 3, reduce 1) on '+'\n"
        "state 4\n"
        "\tE : E . '+' E  (1)\n"
        "\tE : E '+' E .  (1)\n"
        "\n"
        "\t'+'  shift 3\n"
        "\t$end  reduce 1\n"
        "\n\n"
        "State 4 contains 1 shift/reduce conflict.\n"
        "\n\n"
        "4 terminals, 2 nonterminals\n"
        "3 grammar rules, 5 states\n";
    EXPECT_EQ(ph.report(), expected);
}

// An empty rule in the closure, a reduce/reduce conflict, a rule never reduced and a
// reduction listed beside a shift.
TEST(Verbose, EmptyRulesAndRulesNeverReduced) {
    const Phases ph(build_grammar("S : A | B | C y ; A : x ; B : x ; C : "));
    const std::string expected =
        "\f\n"
        "state 0\n"
        "\t$accept : . S $end  (0)\n"
        "\tC : .  (6)\n"
        "\n"
        "\tx  shift 1\n"
        "\ty  reduce 6\n"
        "\n"
        "\tS  goto 2\n"
        "\tA  goto 3\n"
        "\tB  goto 4\n"
        "\tC  goto 5\n"
        "\n\n"
        "1: reduce/reduce conflict (reduce 4, reduce 5) on $end\n"
        "state 1\n"
        "\tA : x .  (4)\n"
        "\tB : x .  (5)\n"
        "\n"
        "\t.  reduce 4\n"
        "\n\n"
        "state 2\n"
        "\t$accept : S . $end  (0)\n"
        "\n"
        "\t$end  accept\n"
        "\n\n"
        "state 3\n"
        "\tS : A .  (1)\n"
        "\n"
        "\t.  reduce 1\n"
        "\n\n"
        "state 4\n"
        "\tS : B .  (2)\n"
        "\n"
        "\t.  reduce 2\n"
        "\n\n"
        "state 5\n"
        "\tS : C . y  (3)\n"
        "\n"
        "\ty  shift 6\n"
        "\t.  error\n"
        "\n\n"
        "state 6\n"
        "\tS : C y .  (3)\n"
        "\n"
        "\t.  reduce 3\n"
        "\n\n"
        "Rules never reduced:\n"
        "\tB : x  (5)\n"
        "\n\n"
        "State 1 contains 1 reduce/reduce conflict.\n"
        "\n\n"
        "4 terminals, 5 nonterminals\n"
        "7 grammar rules, 7 states\n";
    EXPECT_EQ(ph.report(), expected);
}

// The state block of a report, from its "state N" line to the blank lines before the next.
std::string state_block(const std::string& report, int state) {
    const std::string head = "state " + std::to_string(state) + "\n";
    const std::size_t begin = report.find(head);
    if (begin == std::string::npos) return "";
    return report.substr(begin, report.find("\n\n\n", begin) + 1 - begin);
}

TEST(Verbose, PrecedenceRemovalsAreNotConflicts) {
    struct Case {
        const char* declaration;
        const char* state4;
    };
    const std::vector<Case> cases = {
        {"%left '+'", "state 4\n\tE : E . '+' E  (1)\n\tE : E '+' E .  (1)\n\n\t.  reduce 1\n"},
        {"%right '+'",
         "state 4\n\tE : E . '+' E  (1)\n\tE : E '+' E .  (1)\n\n\t'+'  shift 3\n"
         "\t$end  reduce 1\n"},
        // '+' is an error after E '+' E: the reduction is listed on $end alone.
        {"%nonassoc '+'",
         "state 4\n\tE : E . '+' E  (1)\n\tE : E '+' E .  (1)\n\n\t$end  reduce 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        const Phases ph(build_grammar("E : E '+' E | x", {c.declaration}));
        const std::string report = ph.report();
        EXPECT_EQ(state_block(report, 4), c.state4);
        EXPECT_EQ(report.find("conflict"), std::string::npos);
    }
}

TEST(Verbose, StateWhoseReductionsWereAllRemovedWritesError) {
    // After y, the shift of '+' outranks A : y (the level of y), whose only lookahead is '+'.
    const Phases ph(build_grammar("S : y '+' z | A '+' x ; A : y", {"%left y", "%left '+'"}));
    const std::string report = ph.report();
    EXPECT_EQ(state_block(report, 1),
              "state 1\n\tS : y . '+' z  (1)\n\tA : y .  (3)\n\n\t'+'  shift 4\n\t.  error\n");
    EXPECT_EQ(report.find("conflict"), std::string::npos);
    EXPECT_NE(report.find("Rules never reduced:\n\tA : y  (3)\n"), std::string::npos);
}

}  // namespace
}  // namespace grelk
