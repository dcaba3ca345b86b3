// rules_test.cpp: rules, alternatives, precedence overrides, the default-action check and the
// growth of the rule arrays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_fixture.h"

namespace grelk {
namespace {

using test::read_clean;
using test::read_text;
using test::symbol;
using V = std::vector<int>;

TEST(Rules, PrecedenceOverrideForms) {
    for (const std::string form : {"%prec UMINUS", "%PREC UMINUS", "%Prec UMINUS", "%= UMINUS",
                                   "\\prec UMINUS", "%prec'-'"}) {
        SCOPED_TRACE(form);
        const Grammar g =
            read_clean("%token N\n%left '-'\n%left UMINUS\n%%\ne : '-' e " + form + " | N ;\n").g;
        // '-' is level 1 and UMINUS level 2.
        EXPECT_EQ(g.rprec[3], form == "%prec'-'" ? 1 : 2);
        EXPECT_EQ(g.rprec[4], 0);
        // The named token is kept, for the precedence a later declaration would give it.
        EXPECT_EQ(g.rprec_token[3], symbol(g, form == "%prec'-'" ? "'-'" : "UMINUS"));
        EXPECT_EQ(g.rprec_token[4], 0);
    }
    // The override stays with its rule when an earlier action becomes an empty rule.
    const Grammar g = read_clean("%token N\n%left UMINUS\n%%\ne : N %prec UMINUS { } N ;\n").g;
    EXPECT_EQ(g.rprec, (V{0, 0, 0, 0, 1}));
    EXPECT_EQ(g.rprec_token, (V{0, 0, 0, 0, static_cast<int16_t>(symbol(g, "UMINUS"))}));
}

TEST(Rules, DefaultActionCheck) {
    const std::string decls = "%type <t> e\n%token <t> N\n%token M\n%%\n";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"e : N ;", false},           {"e : ;", true},          {"e : M ;", true},
        {"e : { $$ = 0; } ;", false}, {"e : N { } M ;", false}, {"e : M { } ;", false},
        {"e : N | M ;", true},
    };
    for (const auto& [rule, warns] : cases) {
        SCOPED_TRACE(rule);
        const auto r = read_text(decls + rule + "\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err.find("the default action") != std::string::npos, warns);
    }
}

TEST(Rules, FinalActionsMakeNoEmptyRule) {
    const auto r = read_clean("%token B C\n%%\na : B { x } | C { y } ;\nb : { z } a ;\n", {"-l"});
    // Only the action of b, followed by a, becomes an empty rule; it is rule 5 (case 3).
    EXPECT_EQ(r.g.nrules, 7);
    EXPECT_EQ(symbol(r.g, "$$1"), r.g.nsyms - 1);
    EXPECT_EQ(r.actions,
              "case 1:\n{ x }\nbreak;\ncase 2:\n{ y }\nbreak;\ncase 3:\n{ z }\nbreak;\n");
    EXPECT_EQ(r.g.rlhs[5], symbol(r.g, "$$1"));
    EXPECT_EQ(r.g.rlhs[6], symbol(r.g, "b"));
}

TEST(Rules, ManyRulesAndItems) {
    std::string grammar = "%token A B C\n%%\ns : A B C";
    for (int i = 0; i < 150; ++i) grammar += "\n | A B C";
    const Grammar g = read_clean(grammar + "\n").g;
    EXPECT_EQ(g.nrules, 3 + 151);
    EXPECT_EQ(g.nitems, 4 + 151 * 4);
    for (int r = 3; r < g.nrules; ++r) {
        const int first = g.rrhs[r];
        EXPECT_EQ(V(g.ritem.begin() + first, g.ritem.begin() + first + 4),
                  (V{2, 3, 4, static_cast<int>(-r)}));
    }
}

TEST(Rules, LayoutBetweenElements) {
    // A comment and a line end between a left side and its colon; a left side beginning
    // with "$" after the first rule; a file ending right after a colon.
    const Grammar g = read_clean("%%\ns /* c */\n : $x\n;\n$x : t ;\nt :").g;
    EXPECT_EQ(g.nrules, 6);
    EXPECT_EQ(g.symbol_name[g.rlhs[4]], "$x");
    EXPECT_EQ(g.rrhs[6] - g.rrhs[5], 1);  // t has an empty right side
}

}  // namespace
}  // namespace grelk
