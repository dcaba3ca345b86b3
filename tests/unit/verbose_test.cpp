// verbose_test.cpp: the state report.

#include "report/verbose.h"

#include <gtest/gtest.h>

#include <string>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::Phases;
using test::build_grammar;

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

}  // namespace
}  // namespace grelk
