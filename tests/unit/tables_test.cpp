// tables_test.cpp: the array block format, the token constants and the definitions file.

#include "output/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output_fixture.h"

namespace grelk {
namespace {

std::string block(const char* header, std::vector<int16_t> elements, bool close = true) {
    test::MemStream m;
    Writer w;
    w.fp = m.fp();
    output_array(w, header, elements, close);
    const std::string text = m.text();
    EXPECT_EQ(w.outline, std::count(text.begin(), text.end(), '\n'));
    return text;
}

TEST(ArrayBlock, HoldsTheFirstElementOnTheHeaderLineAndTenOnEveryLaterLine) {
    // A header line is 60 characters, as wide as a line of ten elements.
    const std::string pad(40, ' ');
    EXPECT_EQ(block("short yylhs[] = {%42d,", {-1, 7}),
              "short yylhs[] = {" + pad + "-1,\n    7,\n};\n");
    const std::string ten = "    1,    2,    3,    4,    5,    6,    7,    8,    9,   10,";
    EXPECT_EQ(block("short yylen[] = {%42d,", {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              "short yylen[] = {" + pad + " 2,\n" + ten + "\n};\n");
    EXPECT_EQ(block("short yylen[] = {%42d,", {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              "short yylen[] = {" + pad + " 2,\n" + ten + "\n   11,\n};\n");
    EXPECT_EQ(block("short yylen[] = {%42d,", {2}), "short yylen[] = {" + pad + " 2,\n};\n");
    EXPECT_EQ(block("short yysindex[] = {%39d,", {-300, 0}, false),
              "short yysindex[] = {" + std::string(35, ' ') + "-300,\n    0,");
}

TEST(TokenConstants, OnlyIdentifierNamesBecomeConstants) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"NUM", true}, {"_x1", true}, {"$d", true}, {"\"while\"", true},
        {"'+'", false}, {"\"a b\"", false}, {"\"x-y\"", false}, {"\"1x\"", false},
        {"1x", false}, {"a.b", false}, {"\"\"", false},
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(is_C_identifier(name), ok) << name;
}

Grammar token_grammar() {
    return test::make_grammar({{{"NUM", 257}, {"'+'", 43}, {"\"while\"", 258}, {"\"a b\"", 259}},
                               {{"S", {"NUM"}}}});
}

TEST(TokenConstants, GoToTheCodeAndTheDefinitionsFileInC) {
    Options o;
    o.dflag = true;
    test::MemRun m;
    output_defines(m.run, o, token_grammar());
    const std::string defines = "#define NUM 257\n#define while 258\n";
    EXPECT_EQ(m.code_text(), defines + "#define YYERRCODE 256\n");
    EXPECT_EQ(m.defines_text(), defines);
    EXPECT_EQ(m.run.code->outline, 3);
    EXPECT_EQ(m.run.defines->outline, 2);  // counted on its own stream only
}

TEST(TokenConstants, TheDefinitionsFileEndsWithTheUnionCopy) {
    Options o;
    o.dflag = true;
    test::MemRun m;
    m.run.union_file.fp = std::tmpfile();
    std::fputs("typedef union { int i; }", m.run.union_file.fp);
    Grammar g = token_grammar();
    g.unionized = true;
    output_defines(m.run, o, g);
    std::fclose(m.run.union_file.fp);
    EXPECT_EQ(m.defines_text(), "#define NUM 257\n#define while 258\n"
                                "typedef union { int i; } YYSTYPE;\nextern YYSTYPE yylval;\n");
}

TEST(TokenConstants, JavaPutsThemInTheInterfaceWithDAndInTheClassWithout) {
    Options o;
    o.jflag = true;
    o.jclass_name = "P";
    o.jpackage_name = "org.x";
    const std::string constants = "public final static short NUM=257;\n"
                                  "public final static short while=258;\n";
    {
        test::MemRun m;
        output_defines(m.run, o, token_grammar());
        EXPECT_EQ(m.code_text(), constants + "public final static short YYERRCODE=256;\n");
        EXPECT_EQ(m.defines_text(), "");
    }
    o.dflag = true;
    test::MemRun m;
    output_defines(m.run, o, token_grammar());
    EXPECT_EQ(m.code_text(), "public final static short YYERRCODE=256;\n");
    EXPECT_EQ(m.defines_text(), "package org.x;\npublic interface PTokens {\n" + constants + "}\n");
}

TEST(RuleData, GivesEachTableRuleItsLeftSideValueAndLength) {
    // Table rule 0 is $accept : S $end; 1 is S : NUM S; 2 is S : (empty); 3 is T : NUM.
    const Grammar g = test::make_grammar(
        {{{"NUM", 257}}, {{"S", {"NUM", "S"}}, {"S", {}}, {"T", {"NUM"}}}});
    test::MemRun m;
    output_rule_data(m.run, Options{}, g);
    const std::string pad(40, ' ');
    EXPECT_EQ(m.output_text(), "short yylhs[] = {" + pad + "-1,\n    0,    0,    1,\n};\n"
                               "short yylen[] = {" + pad + " 2,\n    2,    0,    1,\n};\n");
}

}  // namespace
}  // namespace grelk
