// actions_test.cpp: the action file: case labels, line directives, value references and the
// lexical care taken over strings, character constants and comments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_fixture.h"

namespace grelk {
namespace {

using test::read_clean;
using test::read_text;

// Eleven lines of declarations put the rule on line 12.
const std::string twelve = "%token NUM\n\n\n\n\n\n\n\n\n\n%%\n";

TEST(Actions, WorkedExampleInBothTargetsAndModes) {
    const std::string rule = "expr : expr '+' expr { $$ = $1 + $3; }\n";
    EXPECT_EQ(read_clean(twelve + rule).actions,
              "case 1:\n#line 12 \"g.y\"\n{ yyval = yyvsp[-2] + yyvsp[0]; }\nbreak;\n");
    EXPECT_EQ(read_clean(twelve + rule, {"-J"}).actions,
              "case 1:\n//#line 12 \"g.y\"\n{ yyval = val_peek(2) + val_peek(0); }\nbreak;\n");

    const std::string typed = "%type <ival> expr\n\n\n\n\n\n\n\n\n\n%%\n" + rule;
    EXPECT_EQ(read_clean(typed).actions,
              "case 1:\n#line 12 \"g.y\"\n{ yyval.ival = yyvsp[-2].ival + yyvsp[0].ival; }\n"
              "break;\n");
    EXPECT_EQ(read_clean(typed, {"-J"}).actions,
              "case 1:\n//#line 12 \"g.y\"\n{ yyval.ival = val_peek(2).ival + val_peek(0).ival; }"
              "\nbreak;\n");
}

struct Translation {
    const char* grammar;  // read with -l
    const char* c;        // the action file, C target
    const char* java;     // the action file, Java target
};

TEST(Actions, ValueReferences) {
    const std::vector<Translation> cases = {
        // three symbols before the action; $- alone is $-0, the same as $0
        {"%%\na : B C D { $1 $2 $3 $0 $-1 $- $$ } ;\n",
         "case 1:\n{ yyvsp[-2] yyvsp[-1] yyvsp[0] yyvsp[-3] yyvsp[-4] yyvsp[-3] yyval }\nbreak;\n",
         "case 1:\n{ val_peek(2) val_peek(1) val_peek(0) val_peek(3) val_peek(4) val_peek(3) yyval "
         "}\nbreak;\n"},
        // the second action counts B, $$1 and C
        {"%%\na : B { $1 } C { $1 $3 } ;\n",
         "case 1:\n{ yyvsp[0] }\nbreak;\ncase 2:\n{ yyvsp[-2] yyvsp[0] }\nbreak;\n",
         "case 1:\n{ val_peek(0) }\nbreak;\ncase 2:\n{ val_peek(2) val_peek(0) }\nbreak;\n"},
        {"%%\na : B { x } { $2 } ;\n", "case 1:\n{ x }\nbreak;\ncase 2:\n{ yyvsp[0] }\nbreak;\n",
         "case 1:\n{ x }\nbreak;\ncase 2:\n{ val_peek(0) }\nbreak;\n"},
        // explicit tags, also without any declared tag
        {"%%\na : B { $<t>$ $<t>1 $<t>-2 $<t>0 } ;\n",
         "case 1:\n{ yyval.t yyvsp[0].t yyvsp[-3].t yyvsp[-1].t }\nbreak;\n",
         "case 1:\n{ yyval.t val_peek(0).t val_peek(3).t val_peek(1).t }\nbreak;\n"},
        {"%%\na : B { $< t /* c */\n >1 } ;\n", "case 1:\n{ yyvsp[0].t }\nbreak;\n",
         "case 1:\n{ val_peek(0).t }\nbreak;\n"},
        // typed: the generated symbol of the first action carries the tag of a
        {"%type <t> a\n%token <t> B C\n%%\na : B { $$ = $1; } C { $$ = $2 + $3; } ;\n",
         "case 1:\n{ yyval.t = yyvsp[0].t; }\nbreak;\n"
         "case 2:\n{ yyval.t = yyvsp[-1].t + yyvsp[0].t; }\nbreak;\n",
         "case 1:\n{ yyval.t = val_peek(0).t; }\nbreak;\n"
         "case 2:\n{ yyval.t = val_peek(1).t + val_peek(0).t; }\nbreak;\n"},
        // not references: after a name character, a lone $, or inside strings and comments
        {"%%\na : B { x$1 $x $ 2*$1 \"$1\\\"$1\" '$' '\\'' /* $1 */ } ;\n",
         "case 1:\n{ x$1 $x $ 2*yyvsp[0] \"$1\\\"$1\" '$' '\\'' /* $1 */ }\nbreak;\n",
         "case 1:\n{ x$1 $x $ 2*val_peek(0) \"$1\\\"$1\" '$' '\\'' /* $1 */ }\nbreak;\n"},
        // a line comment becomes a block comment closed before the line end
        {"%%\na : B { x; // $1 */ y\n } ;\n", "case 1:\n{ x; /* $1 * / y*/\n }\nbreak;\n",
         "case 1:\n{ x; /* $1 * / y*/\n }\nbreak;\n"},
        // a block comment and a string may run across lines
        {"%%\na : B { /* a\n$1 */ \"b\\\nc\" } ;\n",
         "case 1:\n{ /* a\n$1 */ \"b\\\nc\" }\nbreak;\n",
         "case 1:\n{ /* a\n$1 */ \"b\\\nc\" }\nbreak;\n"},
        // the equals form: ends at a semicolon outside braces, or at the closing brace
        {"%%\na : B = $$ = 1; | C = { x; y; } ;\n",
         "case 1:\n yyval = 1;\nbreak;\ncase 2:\n { x; y; }\nbreak;\n",
         "case 1:\n yyval = 1;\nbreak;\ncase 2:\n { x; y; }\nbreak;\n"},
        {"%%\na : B { a; { b; } c; } ;\n", "case 1:\n{ a; { b; } c; }\nbreak;\n",
         "case 1:\n{ a; { b; } c; }\nbreak;\n"},
    };
    for (const Translation& t : cases) {
        SCOPED_TRACE(t.grammar);
        const auto c = read_text(t.grammar, {"-l"});
        EXPECT_EQ(c.status, 0) << c.err;
        EXPECT_EQ(c.actions, t.c);
        const auto java = read_text(t.grammar, {"-l", "-J"});
        EXPECT_EQ(java.actions, t.java);
    }
}

TEST(Actions, ReferencesBeyondTheRuleWarn) {
    const auto r = read_text("%%\na : B { $4 }\n | { $1 $<t>2 } ;\n", {"-l"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.actions,
              "case 1:\n{ yyvsp[3] }\nbreak;\ncase 2:\n{ yyvsp[1] yyvsp[2].t }\nbreak;\n");
    EXPECT_EQ(r.err,
              "yacc: w - line 2 of \"g.y\", $4 references beyond the end of the current rule\n"
              "yacc: w - line 3 of \"g.y\", $1 references beyond the end of the current rule\n"
              "yacc: w - line 3 of \"g.y\", $2 references beyond the end of the current rule\n"
              "yacc: w - the symbol B is undefined\n");
}

TEST(Actions, LineDirectiveNamesTheLineOfTheAction) {
    const auto r = read_clean("%token B\n%%\na : B\n  {\n x\n }\n");
    EXPECT_EQ(r.actions, "case 1:\n#line 4 \"g.y\"\n{\n x\n }\nbreak;\n");
}

}  // namespace
}  // namespace grelk
