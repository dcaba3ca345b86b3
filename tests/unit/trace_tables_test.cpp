// trace_tables_test.cpp: the name and rule tables and the tracing constants around them, as text
// and, for the escapes, as strings a C compiler reads back.

#include "output/trace_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "output_fixture.h"

namespace grelk {
namespace {

// Escaping doubles each backslash and puts one before each double quote, so the C string shows the
// grammar's own spelling: '\n', a backslash and an n between quotes, is stored as '\\n'. Both
// functions escape alike. name_entry adds the outer quotes and the comma of an array element,
// while rule_symbol only puts a space in front, because its result is joined to a longer rule
// string.
TEST(TraceTables, EscapeLiteralNamesSoThatTheyPrintAsWritten) {
    // {name as written, yyname entry, yyrule symbol}, all in C source form
    const std::vector<std::vector<std::string>> cases = {
        {"NUM", R"("NUM",)", " NUM"},
        {"'+'", R"("'+'",)", " '+'"},
        {R"('\n')", R"("'\\n'",)", R"( '\\n')"},
        {R"('\\')", R"("'\\\\'",)", R"( '\\\\')"},
        {R"('\101')", R"("'\\101'",)", R"( '\\101')"},
        {R"('"')", R"("'\"'",)", R"( '\"')"},
        {R"('\"')", R"("'\\\"'",)", R"( '\\\"')"},
        {R"("while")", R"("\"while\"",)", R"( \"while\")"},
        {R"("a\\b")", R"("\"a\\\\b\"",)", R"( \"a\\\\b\")"},
        {R"("a\tb")", R"("\"a\\tb\"",)", R"( \"a\\tb\")"},
        {R"("a\"b")", R"("\"a\\\"b\"",)", R"( \"a\\\"b\")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name_entry(c[0]), c[1]) << c[0];
        EXPECT_EQ(rule_symbol(c[0]), c[2]) << c[0];
    }
}

// The tables as the C writer prints them, from the grammar's name tables.
std::string c_tables(const Grammar& g) {
    // The "0" fills the values that no token has. name_entries begins with a newline but does not
    // end with one, so the closing brace needs its own.
    const TraceTables t = trace_tables(g);
    return "const char *yyname[] = {" + name_entries(t, "0") + "\n};\n" + rule_entries(t) + "\n";
}

TEST(TraceTables, HoldNamesByValueAndRulesByNumber) {
    // Two values collide here: ZERO takes 0, which end-of-file holds, and TWIN takes 257 after
    // NUM. The second rule has an empty right side.
    const Grammar g = test::make_grammar({{{"NUM", 257}, {"'+'", 43}, {"ZERO", 0}, {"TWIN", 257}},
                                          {{"expr", {"expr", "'+'", "NUM"}}, {"expr", {}}}});
    const TraceTables t = trace_tables(g);
    EXPECT_EQ(t.maxtoken, 257);
    const std::string text = c_tables(g);
    EXPECT_NE(text.find("const char *yyname[] = {\n\"end-of-file\",0,0,"), std::string::npos);
    EXPECT_NE(text.find("\"'+'\","), std::string::npos);
    EXPECT_EQ(text.find("ZERO"), std::string::npos);  // shadowed by end-of-file
    EXPECT_EQ(text.find("TWIN"), std::string::npos);  // NUM has the lower symbol number
    EXPECT_NE(text.find(",\"NUM\",\n};\n"), std::string::npos);
    // Entry 0 is the added $accept rule, so the grammar's own rules start at 1. An empty rule ends
    // at its colon.
    EXPECT_EQ(rule_entries(t), "\"$accept : expr\",\n\"expr : expr '+' NUM\",\n\"expr :\",");
    // The newline before the closing brace still lies inside the bound, so the last line of names
    // is measured too.
    for (std::size_t from = text.find("yyname"), at; (at = text.find('\n', from)) < text.find("};");
         from = at + 1)
        EXPECT_LE(at - from, 80u) << text.substr(from, at - from);
}

// An entry joins the line while the sum stays within 80. 14 + 40 is 54 and b would make it 94, so
// b starts a new line; b and c make exactly 80 and stay together; d and e make 81 and are parted.
TEST(TraceTables, FillLinesUpToEightyColumns) {
    // Widths: end-of-file 14, then 40, 40, 40, 41, 40 (a plain name is its length plus 3).
    const std::string a(37, 'a'), b(37, 'b'), c(37, 'c'), d(38, 'd'), e(37, 'e');
    // Values 1 to 5 follow end-of-file without a gap, so no filler entry changes the widths.
    const Grammar g = test::make_grammar({{{a, 1}, {b, 2}, {c, 3}, {d, 4}, {e, 5}}, {{"S", {a}}}});
    const auto q = [](const std::string& s) { return "\"" + s + "\","; };
    EXPECT_EQ(name_entries(trace_tables(g), "0"),
              "\n" + q("end-of-file") + q(a) + "\n" + q(b) + q(c) + "\n" + q(d) + "\n" + q(e));
}

TEST(TraceTables, WriteConstantsNamesAndRulesInC) {
    // With -t the default of YYDEBUG is 1, so the tables are compiled in unless the user defines
    // it otherwise.
    const test::Generated out = test::generate("%token NUM\n%%\nexpr : expr '+' NUM | ;\n", {"-t"});
    const std::string constants =
        "#define YYFINAL 1\n#ifndef YYDEBUG\n#define YYDEBUG 1\n#endif\n"
        "#define YYMAXTOKEN 257\n"
        "#if YYDEBUG\nconst char *yyname[] = {\n";
    EXPECT_NE(out.code.find("\n" + constants + "\"end-of-file\",0,0,"), std::string::npos);
    EXPECT_NE(out.code.find("\nconst char *yyrule[] = {\n"
                            "\"$accept : expr\",\n"
                            "\"expr : expr '+' NUM\",\n"
                            "\"expr :\",\n"
                            "};\n#endif\n"),
              std::string::npos);
}

TEST(TraceTables, WithoutTokensHoldOnlyEndOfFile) {
    // With no token the highest value is 0. Java has no preprocessor, so the constants are fields
    // and no YYDEBUG guard surrounds the tables.
    const test::Generated out = test::generate("%%\nS : ;\n", {"-J"});
    EXPECT_NE(out.code.find("\nfinal static short YYFINAL=1;\n"
                            "final static short YYMAXTOKEN=0;\n"
                            "final static String yyname[] = {\n\"end-of-file\",\n};\n"
                            "final static String yyrule[] = {\n\"$accept : S\",\n\"S :\",\n};\n\n"),
              std::string::npos)
        << out.code;
}

TEST(TraceTables, SplitPutsTheTablesAndADebugDefaultApartFromTheConstants) {
    // 120 is the character code of 'x', the grammar's only token. Without -t the default of
    // YYDEBUG is 0.
    const test::Generated out = test::generate("%%\nS : 'x' ;\n", {"-r"});
    EXPECT_NE(out.code.find("\n#define YYFINAL 2\n#ifndef YYDEBUG\n#define YYDEBUG 0\n#endif\n"
                            "#define YYMAXTOKEN 120\n"),
              std::string::npos);
    EXPECT_EQ(out.code.find("yyname[] = {"), std::string::npos);
    // The tables text tests YYDEBUG itself, so it needs a default of its own besides the one in
    // the code text.
    EXPECT_NE(
        out.tables.find("\n#ifndef YYDEBUG\n#define YYDEBUG 0\n#endif\n#if YYDEBUG\nconst char"),
        std::string::npos);
    EXPECT_NE(out.tables.find("\"S : 'x'\",\n};\n#endif\n"), std::string::npos);
}

// A file that cannot be opened gives an empty string, which then fails the comparison.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TraceTables, CompileToStringsThatShowTheNamesAsWritten) {
    const std::vector<std::string> names = {R"("a\"b")", R"("a\\b")",  R"('\"')", R"('"')",
                                            R"('\n')",   R"("x\101")", R"('\\')"};
    test::GrammarSpec spec;
    std::vector<std::string> rhs;
    for (std::size_t i = 0; i < names.size(); ++i) {
        spec.tokens.push_back({names[i], static_cast<int>(257 + i)});
        rhs.push_back(names[i]);
    }
    spec.rules.push_back({"S", rhs});
    const Grammar g = test::make_grammar(spec);

    const std::string dir =
        std::filesystem::temp_directory_path() / ("grelk-names-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The block closes the stream, so the source is flushed to disk before the compiler reads
        // it.
        const TraceTables t = trace_tables(g);
        std::ofstream src(dir + "/names.c");
        // The printing loop starts at 257 because the gaps below hold 0, a null pointer that puts
        // must not be given. yyrule[1] is the rule for S, after $accept.
        src << "const char *yyname[] = {" << name_entries(t, "0") << "\n};\n"
            << "const char *yyrule[] = {\n"
            << rule_entries(t) << "\n};\n"
            << "#define YYMAXTOKEN " << t.maxtoken << "\n#include <stdio.h>\n"
            << "int main(void) {\n"
            << "    for (int v = 257; v <= YYMAXTOKEN; ++v) puts(yyname[v]);\n"
            << "    puts(yyrule[1]);\n"
            << "    return 0;\n}\n";
    }
    // -Werror turns a compiler warning about an escape into a failure, and the program runs only
    // if the compile succeeds.
    const std::string cmd = std::string(GRELK_CC) + " -Wall -Werror -o " + dir + "/names " + dir +
                            "/names.c && " + dir + "/names > " + dir + "/out";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string expected;
    std::string rule = "S :";
    for (const std::string& n : names) {
        expected += n + "\n";
        rule += " " + n;
    }
    EXPECT_EQ(slurp(dir + "/out"), expected + rule + "\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grelk
