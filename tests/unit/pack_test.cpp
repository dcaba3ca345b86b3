// pack_test.cpp: symbol numbers, token values, the packed rules and the grammar listing.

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

TEST(Pack, TwoTokenGrammar) {
    const Grammar g = read_clean("%token A B\n%%\ns : A B ;\n").g;
    EXPECT_EQ(g.symbol_name, (std::vector<std::string>{"$end", "error", "A", "B", "$accept", "s"}));
    EXPECT_EQ(g.ntokens, 4);
    EXPECT_EQ(g.nsyms, 6);
    EXPECT_EQ(g.nvars, 2);
    EXPECT_EQ(g.start_symbol, 4);
    EXPECT_EQ(g.symbol_value, (V{0, 256, 257, 258, -1, 0}));
    // Item 0 belongs to no rule; items 1-3 are the accept rule s $end; s : A B is rule 3.
    EXPECT_EQ(g.ritem, (V{-1, 5, 0, -2, 2, 3, -3}));
    EXPECT_EQ(g.rlhs, (V{0, 0, 4, 5}));
    EXPECT_EQ(g.rrhs, (V{0, 0, 1, 4, 7}));
    EXPECT_EQ(g.nitems, 7);
    EXPECT_EQ(g.nrules, 4);
}

TEST(Pack, ExpressionGrammarItems) {
    const Grammar g = read_text("%%\ne : e '+' t | t ; t : ID ;\n").g;
    // $end error '+' ID $accept e t: the goal e is the first nonterminal.
    EXPECT_EQ(g.symbol_name,
              (std::vector<std::string>{"$end", "error", "'+'", "ID", "$accept", "e", "t"}));
    EXPECT_EQ(g.nitems, 12);
    EXPECT_EQ(g.nrules, 6);
    EXPECT_EQ(g.ritem, (V{-1, 5, 0, -2, 5, 2, 6, -3, 6, -4, 3, -5}));
    EXPECT_EQ(g.rlhs, (V{0, 0, 4, 5, 5, 6}));
    EXPECT_EQ(g.rrhs, (V{0, 0, 1, 4, 8, 10, 12}));
    EXPECT_EQ(g.symbol_value[2], 43);  // a one-byte literal keeps its code
    EXPECT_EQ(g.symbol_value[3], 257);
}

TEST(Pack, UndefinedSymbolsBecomeTokensInOrderOfMention) {
    const auto r = read_text("%token B\n%%\ns : A B ;\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "yacc: w - the symbol A is undefined\n");
    EXPECT_EQ(r.g.symbol_name,
              (std::vector<std::string>{"$end", "error", "B", "A", "$accept", "s"}));
    EXPECT_EQ(r.g.symbol_value, (V{0, 256, 257, 258, -1, 0}));
}

TEST(Pack, EmbeddedActionBecomesEmptyRule) {
    const auto r = read_text("%%\na : B { x } C ;\n");
    EXPECT_EQ(r.err, "yacc: w - the symbol B is undefined\nyacc: w - the symbol C is undefined\n");
    const Grammar& g = r.g;
    // $$1 is made after C has been read, so it comes after C in the list.
    EXPECT_EQ(g.symbol_name,
              (std::vector<std::string>{"$end", "error", "B", "C", "$accept", "a", "$$1"}));
    EXPECT_EQ(g.ritem, (V{-1, 5, 0, -2, -3, 2, 6, 3, -4}));
    EXPECT_EQ(g.rrhs, (V{0, 0, 1, 4, 5, 9}));
    EXPECT_EQ(g.rlhs, (V{0, 0, 4, 6, 5}));
    EXPECT_EQ(g.symbol_value[6], 1);
    // The action is written under the number of the empty rule (table rule 1).
    EXPECT_EQ(r.actions.rfind("case 1:\n", 0), 0u);
}

TEST(Pack, TwoActionsInARow) {
    const Grammar g = read_text("%%\na : B { x } { y } ;\n").g;
    // Symbols: 2 B, 3 $accept, 4 a, 5 $$1. Rule 3: $$1 : (empty), action x;
    // rule 4: a : B $$1, action y.
    EXPECT_EQ(g.ritem, (V{-1, 4, 0, -2, -3, 2, 5, -4}));
    EXPECT_EQ(g.rlhs, (V{0, 0, 3, 5, 4}));
}

TEST(Pack, AssignedValuesSkipDeclaredOnes) {
    struct Case {
        const char* grammar;
        V values;  // of error and the tokens, in symbol order
    };
    const std::vector<Case> cases = {
        {"%token X 258 Y Z\n%%\ns : X Y Z ;\n", {256, 258, 257, 259}},
        {"%token X 257 Y 258 Z\n%%\ns : X Y Z ;\n", {256, 257, 258, 259}},
        {"%token error 300\n%token A\n%%\ns : A ;\n", {300, 257}},
        // values equal to 300 are skipped once, duplicates included
        {"%token A 258 B 258 C D E\n%%\ns : A B C D E ;\n", {256, 258, 258, 257, 259, 260}},
        {"%token error 257 A 100 B\n%%\ns : A B ;\n", {257, 100, 258}},
        // values at or below 256 are not avoided
        {"%token A B C\n%token D 256\n%%\ns : A B C D ;\n", {256, 257, 258, 259, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grammar);
        const Grammar g = read_clean(c.grammar).g;
        EXPECT_EQ(V(g.symbol_value.begin() + 1, g.symbol_value.begin() + g.ntokens), c.values);
    }
    const Grammar g = read_clean("%token error 300 A B\n%token C 258\n%%\ns : A B C ;\n").g;
    EXPECT_EQ(g.symbol_value[symbol(g, "A")], 257);
    EXPECT_EQ(g.symbol_value[symbol(g, "B")], 259);
}

TEST(Pack, StartSymbolNumberedFirstAmongNonterminals) {
    const Grammar g = read_clean("%type <t> a b\n%start b\n%%\na : { } ;\nb : a ;\n").g;
    EXPECT_EQ(symbol(g, "b"), g.start_symbol + 1);
    EXPECT_EQ(symbol(g, "a"), g.start_symbol + 2);
    EXPECT_EQ(g.symbol_value[g.start_symbol + 1], 0);
    EXPECT_EQ(g.symbol_value[g.start_symbol + 2], 1);
    EXPECT_EQ(g.ritem[1], g.start_symbol + 1);
}

TEST(Pack, RulePrecedenceFromOverrideOrLastToken) {
    const Grammar g = read_clean(
                          "%token NUM\n%left '-'\n%right UMINUS\n%%\n"
                          "e : e '-' e %prec UMINUS\n"
                          "  | e '-' e\n"
                          "  | '-' e NUM\n"
                          "  | e %prec NUM\n"
                          "  | NUM\n")
                          .g;
    EXPECT_EQ(g.rprec, (V{0, 0, 0, 2, 1, 0, 0, 0}));
    EXPECT_EQ(g.rassoc, (std::vector<uint8_t>{0, 0, 0, 2, 1, 0, 0, 0}));
    EXPECT_EQ(g.symbol_prec[symbol(g, "'-'")], 1);
    EXPECT_EQ(g.symbol_assoc[symbol(g, "UMINUS")], static_cast<uint8_t>(Assoc::RIGHT));
}

TEST(Pack, UndefinedStartSymbolEndsTheRun) {
    const auto r = read_text("%start s\n%%\na : ;\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "yacc: e - the start symbol s is undefined\n");
}

TEST(Listing, GroupsAlternativesUnderTheirLeftSide) {
    EXPECT_EQ(read_text("%%\ne : e '+' t | t ; t : ID ;\n", {"-v"}).verbose,
              "   0  $accept : e $end\n"
              "\n"
              "   1  e : e '+' t\n"
              "   2    | t\n"
              "\n"
              "   3  t : ID\n");
    // Empty right sides end after the colon or the bar; the bar stands under the colon.
    const auto r = read_text("%%\ne : e '+' t | t ; t : ID | ;\nlong_name : | e ;\n", {"-v"});
    EXPECT_EQ(r.verbose,
              "   0  $accept : e $end\n"
              "\n"
              "   1  e : e '+' t\n"
              "   2    | t\n"
              "\n"
              "   3  t : ID\n"
              "   4    |\n"
              "\n"
              "   5  long_name :\n"
              "   6            | e\n");
    EXPECT_EQ(read_text("%%\ne : e '+' t | t ; t : ID ;\n").verbose, "");
}

TEST(Pack, NumbersSymbolsRulesAndItemsPast32767) {
    std::string tokens = "%token";
    for (int i = 0; i < 32770; ++i) tokens += " t" + std::to_string(i);
    const Grammar many = read_clean(tokens + "\n%%\ns : t32769 ;\n").g;
    // $end, error, t0 .. t32769, $accept, s
    EXPECT_EQ(many.nsyms, 32774);
    EXPECT_EQ(many.symbol_value[32771], 33026);  // t32769: 257 + 32769
    EXPECT_EQ(many.ritem[1], 32773);             // the goal s, the last symbol

    std::string rules = "%%\ns :";
    for (int i = 0; i < 32770; ++i) rules += " | ";
    const Grammar empty = read_clean(rules).g;  // rules 3 .. 32773, one item each
    EXPECT_EQ(empty.nrules, 32774);
    EXPECT_EQ(empty.ritem.back(), -32773);
    EXPECT_EQ(empty.rrhs[32773], 32774);

    std::string items = "%token A\n%%\ns :";
    for (int i = 0; i < 32770; ++i) items += " A";
    const Grammar longest = read_clean(items).g;
    EXPECT_EQ(longest.nitems, 32775);
    EXPECT_EQ(longest.ritem[32773], 2);
    EXPECT_EQ(longest.ritem[32774], -3);
}

}  // namespace
}  // namespace grelk
