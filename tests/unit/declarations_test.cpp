// declarations_test.cpp: tokens and precedence levels, types, the start symbol, code blocks,
// the union, ident lines and the Java directives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_fixture.h"

namespace grelk {
namespace {

using test::read_clean;
using test::read_text;
using test::symbol;

TEST(Declarations, ValuesPrecedenceAndWarnings) {
    const auto r = read_text(
        "%token A B 300 C\n"
        "%token B 301\n"
        "%left '+' '-'\n"
        "%token D\n"
        "%left '/'\n"
        "%right '+'\n"
        "%left <ival> X\n"
        "%type <dval> X\n"
        "%%\ns : A B C D '+' '-' '/' X ;\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err,
              "yacc: w - line 2 of \"g.y\", the value of B has been redeclared\n"
              "yacc: w - line 6 of \"g.y\", the precedence of '+' has been redeclared\n"
              "yacc: w - line 8 of \"g.y\", the type of X has been redeclared\n");
    const Grammar& g = r.g;
    EXPECT_EQ(g.symbol_value[symbol(g, "B")], 301);
    // token declarations start no level: '+' and '-' are 1, '/' 2, then '+' moves to 3
    EXPECT_EQ(g.symbol_prec[symbol(g, "'-'")], 1);
    EXPECT_EQ(g.symbol_prec[symbol(g, "'/'")], 2);
    EXPECT_EQ(g.symbol_prec[symbol(g, "'+'")], 3);
    EXPECT_EQ(g.symbol_assoc[symbol(g, "'+'")], static_cast<uint8_t>(Assoc::RIGHT));
    EXPECT_EQ(g.symbol_prec[symbol(g, "X")], 4);
    EXPECT_EQ(g.symbol_prec[symbol(g, "A")], 0);
    EXPECT_EQ(g.ntags, 2);
    // Repeating a value or a tag is silent; every precedence line starts a new level.
    EXPECT_EQ(read_text("%token <t> A 5\n%token <t> A 5\n%left A\n%left A\n%%\ns : A ;\n").err,
              "yacc: w - line 4 of \"g.y\", the precedence of A has been redeclared\n");
}

TEST(Declarations, StartSymbol) {
    const Grammar g = read_clean("%start s\n%%\na : s ;\ns : ;\n").g;
    EXPECT_EQ(g.symbol_name[g.start_symbol + 1], "s");
    const auto twice = read_text("%start a\n%start s\n%start s\n%%\na : s ;\ns : ;\n");
    EXPECT_EQ(twice.err, "yacc: w - line 2 of \"g.y\", the start symbol has been redeclared\n");
    EXPECT_EQ(twice.g.symbol_name[twice.g.start_symbol + 1], "s");
    // A start declaration may also open the rules section.
    const Grammar late = read_clean("%%\n%start s\na : s ;\ns : ;\n").g;
    EXPECT_EQ(late.symbol_name[late.start_symbol + 1], "s");
}

TEST(Declarations, CodeBlocks) {
    struct Case {
        const char* grammar;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"%{\na\nb\n%}\n", "#line 2 \"g.y\"\na\nb\n"},
        {"%{ x %}\n", "#line 1 \"g.y\"\n x \n"},
        {"\n%{ a // b */ c\nd %}\n", "#line 2 \"g.y\"\n a /* b * / c*/\nd \n"},
        {"%{ /* a\n %} */ \"%}\\\n\" '\\'' %}\n",
         "#line 1 \"g.y\"\n /* a\n %} */ \"%}\\\n\" '\\'' \n"},
        {"%{ 100% \\}\n", "#line 1 \"g.y\"\n 100% \n"},
        {"%{\n%}\n", "#line 2 \"g.y\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grammar);
        EXPECT_EQ(read_clean(std::string(c.grammar) + "%%\ns : ;\n").text, c.text);
    }
    EXPECT_EQ(read_clean("%{\na\n%}\n%%\ns : ;\n", {"-l"}).text, "a\n");
    EXPECT_EQ(read_clean("%{\na\n%}\n%%\ns : ;\n", {"-J"}).text, "//#line 2 \"g.y\"\na\n");
    // The Java form follows a directive met earlier in the same file.
    EXPECT_EQ(read_clean("%Jclass Calc\n%{\na\n%}\n%%\ns : ;\n").text, "//#line 3 \"g.y\"\na\n");
    // A code block may open the rules section too.
    EXPECT_EQ(read_clean("%%\n%{ a %}\ns : ;\n", {"-l"}).text, " a \n");
}

TEST(Declarations, LineDirectivesEscapeTheFileName) {
    const auto r = read_text("%{\nx\n%}\n%%\ns : { }\n", {}, "a\"b\\c.y");
    EXPECT_EQ(r.text, "#line 2 \"a\\\"b\\\\c.y\"\nx\n");
    EXPECT_EQ(r.actions, "case 1:\n#line 5 \"a\\\"b\\\\c.y\"\n{ }\nbreak;\n");
}

TEST(Declarations, Union) {
    const auto r = read_clean("%union { int i; }\n%%\ns : ;\n", {"-d"});
    EXPECT_TRUE(r.g.unionized);
    EXPECT_EQ(r.text, "#line 1 \"g.y\"\ntypedef union { int i; } YYSTYPE;\n");
    EXPECT_EQ(r.union_text, "typedef union { int i; }");

    const auto c = read_clean(
        "%union\n{ int i; // a */ b\n  struct { char c; } s; /* } */ char *p; /* \"\n*/ }\n%%\ns : ;\n",
        {"-d", "-l"});
    EXPECT_EQ(
        c.text,
        "typedef union\n{ int i; /* a * / b*/\n  struct { char c; } s; /* } */ char *p; /* \"\n*/ }"
        " YYSTYPE;\n");
    EXPECT_EQ(
        c.union_text,
        "typedef union\n{ int i; /* a * / b*/\n  struct { char c; } s; /* } */ char *p; /* \"\n*/ }");
    EXPECT_FALSE(read_clean("%%\ns : ;\n").g.unionized);
}

TEST(Declarations, IdentLines) {
    EXPECT_EQ(read_clean("%%\ns : ;\n").g.ident_text, "");
    // An unterminated name is closed at the end of its line.
    const auto r = read_clean("%ident \"v 1.0\"\n%ident \"open\n%%\ns : ;\n");
    EXPECT_EQ(r.g.ident_text, "#ident \"v 1.0\"\n#ident \"open\"\n");
}

// Each directive is kept as the text a -J option would give, the first word, "=" and the rest
// of the line, for complete_options to apply after reading.
TEST(Declarations, JavaDirectives) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%Jclass=Calc", "class=Calc"},
        {"%Jclass Calc", "class=Calc"},
        {"%jclass   Calc", "class=Calc"},
        {"\\Jclass Calc", "class=Calc"},
        {"%Jclass Calc  /* c */", "class=Calc  "},
        {"%Jclass /* a\n b */ Calc", "class=Calc"},
        {"%J class=Calc", "=class=Calc"},  // no sub-option: ignored when applied
        {"%Jthrows IOException, ParseException", "throws=IOException, ParseException"},
        {"%Jnorun", "norun"},
        {"%Jstack 20  /* c */", "stack=20  "},
        {"%Jnorun/* c */", "norun/*=c */"},  // not "norun": ignored when applied
    };
    for (const auto& [directive, text] : cases) {
        SCOPED_TRACE(directive);
        const auto r = read_clean(std::string(directive) + "\n%%\ns : ;\n");
        EXPECT_EQ(r.g.run_options.java_args, std::vector<std::string>{text});
        EXPECT_FALSE(r.options.jflag);  // the command line's options are not changed
    }
    // A directive switches the copied text to the Java form from where it stands.
    const auto r = read_clean("%{\nint a;\n%}\n%Jnorun\n%{\nint b;\n%}\n%%\ns : ;\n");
    EXPECT_EQ(r.text, "#line 2 \"g.y\"\nint a;\n//#line 6 \"g.y\"\nint b;\n");
    EXPECT_EQ(r.g.c_directives, std::vector<long>{0});
}

// The keyword folds case like every other and keeps its dash; a second directive of a kind is
// an error naming both lines.
TEST(Declarations, ExpectedConflictCounts) {
    struct Case {
        const char* text;
        int sr, sr_line, rr, rr_line;
    };
    const std::vector<Case> cases = {
        {"%expect 3\n", 3, 1, -1, 0},
        {"%expect-rr 2\n", -1, 0, 2, 1},
        {"%EXPECT 0\n%Expect-RR 1\n", 0, 1, 1, 2},
        {"%expect-rr 4\n%expect  /* c */ 7\n", 7, 2, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Grammar g = read_clean(std::string(c.text) + "%%\ns : ;\n").g;
        EXPECT_EQ(g.expect_sr.count, c.sr);
        EXPECT_EQ(g.expect_sr.lineno, c.sr_line);
        EXPECT_EQ(g.expect_rr.count, c.rr);
        EXPECT_EQ(g.expect_rr.lineno, c.rr_line);
    }
    // A count must follow, and no other keyword begins with "expect".
    // 4294967299 would wrap to 3 in 32 bits.
    for (const char* bad : {"%expect x\n", "%expect-rr -1\n", "%expect-r 1\n", "%expectrr 1\n",
                            "%expect-rrr 1\n", "%expect 4294967299\n", "%expect 2147483648\n"}) {
        SCOPED_TRACE(bad);
        const auto r = read_text(std::string(bad) + "%%\ns : ;\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.starts_with("yacc: e - line 1 of \"g.y\", syntax error\n")) << r.err;
    }
    const std::vector<std::pair<const char*, const char*>> repeated = {
        {"%expect 1\n%expect-rr 4\n%expect 1\n",
         "yacc: e - line 3 of \"g.y\", %expect is already given on line 1\n"},
        {"%expect-rr 0\n\n%EXPECT-RR 2\n",
         "yacc: e - line 3 of \"g.y\", %expect-rr is already given on line 1\n"},
    };
    for (const auto& [text, message] : repeated) {
        SCOPED_TRACE(text);
        const auto r = read_text(std::string(text) + "%%\ns : ;\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, message);
    }
    // In the rules section the directive has no place.
    EXPECT_EQ(read_text("%%\n%expect 1\ns : ;\n").status, 1);
}

TEST(Declarations, TokenValuesPastTheLargestIntAreRefused) {
    // 4294967297 would wrap to 1 in 32 bits, 8888888888888888888 to another positive value.
    for (const char* value : {"2147483648", "4294967297", "8888888888888888888"}) {
        SCOPED_TRACE(value);
        const auto r = read_text(std::string("%token A ") + value + "\n%%\ns : A ;\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "yacc: f - token value too large\n");
    }
    const Grammar g = read_clean("%token A 2147483647 B 40000\n%%\ns : A B ;\n").g;
    EXPECT_EQ(g.symbol_value[symbol(g, "A")], 2147483647);
    EXPECT_EQ(g.symbol_value[symbol(g, "B")], 40000);
}

}  // namespace
}  // namespace grelk
