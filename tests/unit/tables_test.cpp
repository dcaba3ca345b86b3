// tables_test.cpp: the array block format, the token constants and the definitions file, the
// tables as the writers print them and as the parser reads them back.

#include "output/elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "decode_tables.h"
#include "output/compact.h"
#include "output/model.h"
#include "output_fixture.h"
#include "reader_fixture.h"
#include "table_grammars.h"

namespace grelk {
namespace {

// An array block's head and its numbers, the first one's comma in column 60.
std::string block(const std::string& head, std::vector<int> elements) {
    std::string text = head;
    append_numbers(text, elements, head.size(), 60);
    return text;
}

TEST(ArrayBlock, HoldsTheFirstElementOnTheHeaderLineAndTenOnEveryLaterLine) {
    // A header line is 60 characters, as wide as a line of ten elements.
    const std::string pad(40, ' ');
    EXPECT_EQ(block("short yylhs[] = {", {-1, 7}), "short yylhs[] = {" + pad + "-1,\n    7,");
    const std::string ten = "    1,    2,    3,    4,    5,    6,    7,    8,    9,   10,";
    EXPECT_EQ(block("short yylen[] = {", {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              "short yylen[] = {" + pad + " 2,\n" + ten);
    EXPECT_EQ(block("short yylen[] = {", {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              "short yylen[] = {" + pad + " 2,\n" + ten + "\n   11,");
    EXPECT_EQ(block("short yylen[] = {", {2}), "short yylen[] = {" + pad + " 2,");
    EXPECT_EQ(block("int yysindex[] = {", {-300, 0}),
              "int yysindex[] = {" + std::string(37, ' ') + "-300,\n    0,");
    // a head that reaches past the column leaves the first element unpadded
    EXPECT_EQ(block(std::string(70, 'x'), {-1}), std::string(70, 'x') + "-1,");
}

TEST(TokenConstants, OnlyIdentifierNamesBecomeConstants) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"NUM", true},  {"_x1", true},      {"$d", true},       {"\"while\"", true},
        {"'+'", false}, {"\"a b\"", false}, {"\"x-y\"", false}, {"\"1x\"", false},
        {"1x", false},  {"a.b", false},     {"\"\"", false},
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(is_C_identifier(name), ok) << name;
}

const char* const token_grammar = "%token NUM '+' \"while\" \"a b\"\n%%\nS : NUM ;\n";

// The value type as the header and the code file declare it: once, whichever comes first, and
// not where the program has its own.
std::string declared_once(const std::string& type) {
    return "#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)\n" + type +
           "#define YYSTYPE_IS_DECLARED 1\n#endif\n";
}

TEST(TokenConstants, GoToTheCodeAndTheDefinitionsFileInC) {
    const test::Generated out = test::generate(token_grammar, {"-d"});
    const std::string defines = "#define NUM 257\n#define while 258\n";
    EXPECT_NE(out.code.find("\n" + defines + "#define YYERRCODE 256\n"), std::string::npos);
    EXPECT_EQ(out.defines, "#ifndef YYTAB_H\n#define YYTAB_H\n" + defines +
                               declared_once("typedef int YYSTYPE;\n") +
                               "extern YYSTYPE yylval;\n#endif\n");
    EXPECT_EQ(out.code_lines, std::count(out.code.begin(), out.code.end(), '\n'));
    EXPECT_EQ(out.defines_lines, 10);  // counted on its own stream only
}

// The header is guarded by the symbol prefix and declares yylval wherever the grammar fixes
// the value type: its %union, or int when no value has a tag.
TEST(TokenConstants, TheDefinitionsFileDeclaresTheValueTypeAndYylval) {
    struct Case {
        const char* what;
        std::string declarations;
        std::vector<std::string> args;
        std::string header;
    };
    const std::string tokens = "#define NUM 257\n#define while 258\n";
    const std::string u = "%union { int i; }\n";
    const std::vector<Case> cases = {
        {"union",
         u + "%type <i> S\n",
         {"-d"},
         "#ifndef YYTAB_H\n#define YYTAB_H\n" + tokens +
             declared_once("typedef union { int i; } YYSTYPE;\n") +
             "extern YYSTYPE yylval;\n#endif\n"},
        {"union, -p",
         u,
         {"-d", "-p", "calc_"},
         "#ifndef CALC_TAB_H\n#define CALC_TAB_H\n" + tokens +
             declared_once("typedef union { int i; } YYSTYPE;\n") +
             "extern YYSTYPE calc_lval;\n#endif\n"},
        {"no tags, -p",
         "",
         {"-d", "-p", "p"},
         "#ifndef PTAB_H\n#define PTAB_H\n" + tokens + declared_once("typedef int YYSTYPE;\n") +
             "extern YYSTYPE plval;\n#endif\n"},
        // the user's own YYSTYPE: the includer defines it and declares yylval
        {"tags without union",
         "%type <t> S\n",
         {"-d"},
         "#ifndef YYTAB_H\n#define YYTAB_H\n" + tokens + "#endif\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::Generated out = test::generate(
            c.declarations + "%token NUM '+' \"while\" \"a b\"\n%%\nS : NUM ;\n", c.args);
        EXPECT_EQ(out.defines, c.header);
    }
}

TEST(TokenConstants, JavaPutsThemInTheInterfaceWithDAndInTheClassWithout) {
    const std::string constants =
        "public final static short NUM=257;\n"
        "public final static short while=258;\n";
    const std::vector<std::string> java = {"-Jclass=P", "-Jpackage=org.x"};
    const test::Generated in_class = test::generate(token_grammar, java);
    EXPECT_NE(in_class.code.find("\n" + constants + "public final static short YYERRCODE=256;\n"),
              std::string::npos);
    EXPECT_EQ(in_class.defines, "");
    std::vector<std::string> with_d = java;
    with_d.push_back("-d");
    const test::Generated out = test::generate(token_grammar, with_d);
    EXPECT_NE(out.code.find("\npublic final static short YYERRCODE=256;\n"), std::string::npos);
    EXPECT_EQ(out.code.find("NUM="), std::string::npos);
    EXPECT_EQ(out.defines, "package org.x;\npublic interface PTokens {\n" + constants + "}\n");
}

}  // namespace
}  // namespace grelk

namespace grelk {
namespace {

struct Automaton {
    Grammar g;
    Lr0 a;
    Lalr la;
    ParseActions p;
};

Automaton build(std::string_view text) {
    Automaton m;
    m.g = test::read_clean(text).g;
    test::MemStream err;
    Diagnostics d;
    d.err = err.fp();
    m.a = lr0(m.g);
    m.la = lalr(m.g, m.a);
    m.p = make_parser(d, m.g, m.a, m.la);
    return m;
}

TEST(RuleData, GivesEachTableRuleItsLeftSideValueAndLength) {
    // Table rule 0 is $accept : S $end; 1 is S : NUM S; 2 is S : (empty); 3 is T : NUM.
    const std::string text = test::generate("%token NUM\n%%\nS : NUM S | ;\nT : NUM ;\n").tables;
    const std::string pad(40, ' ');
    EXPECT_EQ(test::text_between(text, "short yylhs[]", "};"),
              "short yylhs[] = {" + pad + "-1,\n    0,    0,    1,\n};\n");
    EXPECT_EQ(test::text_between(text, "short yylen[]", "};"),
              "short yylen[] = {" + pad + " 2,\n    2,    0,    1,\n};\n");
}

TEST(PackedTables, DecodeToExactlyTheResolvedActionsAndGotos) {
    for (const std::string& text : test::table_grammars()) {
        SCOPED_TRACE(text);
        const Automaton m = build(text);
        const Grammar& g = m.g;
        Diagnostics d;
        const Tables c = compact(d, g, m.a.nstates, m.la, m.p);
        test::expect_tables_decode(g, m.la, m.p, c);
        test::expect_wide_tables_decode(g, m.la, m.p, c);
    }
}

}  // namespace
}  // namespace grelk

namespace grelk {
namespace {

const char* const calc_grammar = "%token NUM\n%left '+'\n%%\ne : e '+' e | '(' e ')' | NUM ;\n";

TEST(PackedTables, JavaFillsTheTwoLargeArraysFromStaticMethods) {
    const test::Generated out = test::generate(calc_grammar, {"-J"});
    const std::string& text = out.code;
    EXPECT_EQ(out.code_lines, std::count(text.begin(), text.end(), '\n'));
    EXPECT_NE(text.find("};\nfinal static short yyrindex[] = {"), std::string::npos);
    const std::size_t table = text.find("final static int YYTABLESIZE=");
    ASSERT_NE(table, std::string::npos);
    EXPECT_EQ(text.substr(text.find('\n', table) + 1, 90),
              "static short yytable[];\nstatic { yytable();}\nstatic void yytable(){\n"
              "yytable = new short[]{");
    const std::size_t check = text.find(
        "\n};\n}\nstatic short yycheck[];\nstatic { yycheck(); }\n"
        "static void yycheck() {\nyycheck = new short[] {");
    ASSERT_NE(check, std::string::npos);
    EXPECT_NE(text.find(",\n};\n}\nfinal static short YYFINAL=", check), std::string::npos);
}

TEST(PackedTables, SplitKeepsTheArraysApartFromTheTableSize) {
    const test::Generated out = test::generate(calc_grammar, {"-r"});
    EXPECT_NE(out.code.find("\n#define YYTABLESIZE "), std::string::npos);
    EXPECT_EQ(out.code.find("short yytable[] = "), std::string::npos);
    EXPECT_EQ(out.code_lines, std::count(out.code.begin(), out.code.end(), '\n'));
    EXPECT_EQ(out.tables_lines, std::count(out.tables.begin(), out.tables.end(), '\n'));
    EXPECT_NE(out.tables.find("\nshort yydgoto[] = "), std::string::npos);
    EXPECT_NE(out.tables.find("\nshort yytable[] = "), std::string::npos);
    EXPECT_EQ(out.tables.find("YYTABLESIZE"), std::string::npos);
}

}  // namespace
}  // namespace grelk

namespace grelk {
namespace {

// Every 16-bit value, the extremes and the values wider than the field included, and the
// wider numbers of int arrays up to the extremes of int.
TEST(ArrayBlock, ElementTextEqualsTheFiveColumnFormatForEveryValue) {
    char expected[16];
    const auto check = [&](int value) {
        std::snprintf(expected, sizeof expected, "%5d,", value);
        std::string text;
        append_element(text, value);
        ASSERT_EQ(text, expected) << value;
    };
    for (int value = -32768; value <= 32767; ++value) check(value);
    for (const int value : {32768, -32769, 40000, 99999, 100000, -99999, -100000, 1234567890,
                            2147483647, -2147483647 - 1})
        check(value);
}

}  // namespace
}  // namespace grelk
