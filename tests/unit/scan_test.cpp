// scan_test.cpp: literals, keywords, separators and comments, tags, names, and input that is
// not text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_fixture.h"

namespace grelk {
namespace {

using test::read_clean;
using test::read_text;
using test::symbol;

TEST(Literals, NamedByTheirBytes) {
    struct Case {
        const char* written;  // as in the grammar
        const char* name;     // the symbol's name
        int value;            // -1: numbered later
    };
    const std::vector<Case> cases = {
        {"'a'", "'a'", 97},          {"\"a\"", "'a'", 97},
        {"'\\141'", "'a'", 97},      {"'\\x61'", "'a'", 97},
        {"'\\q'", "'q'", 'q'},       {"'\\''", "'\\''", 39},
        {"'\"'", "'\"'", 34},        {"'\\\\'", "'\\\\'", 92},
        {"'\\n'", "'\\n'", 10},      {"'\\a'", "'\\a'", 7},
        {"'\\0'", "'\\000'", 0},     {"'\\377'", "'\\377'", 255},
        {"'\\x7f'", "'\\177'", 127}, {"'\\1234'", "\"S4\"", -1},  // three octal digits at most
        {"'\\\n+'", "'+'", '+'},  // a backslash and a line end continue the literal
        {"\"ab\"", "\"ab\"", -1},    {"\"a\\\"b\"", "\"a\\\"b\"", -1},
        {"'it''s'", "\"it\"", -1},   {"''", "\"\"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const auto r = read_text(std::string("%token ") + c.written + "\n%%\ns : ;\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const int sym = symbol(r.g, c.name);
        ASSERT_EQ(sym, 2);
        if (c.value >= 0)
            EXPECT_EQ(r.g.symbol_value[2], c.value);
        else
            EXPECT_EQ(r.g.symbol_value[2], 257);
    }
}

TEST(Keywords, EveryForm) {
    // Each grammar declares A as a token (so the rule does not make it a nonterminal) or as
    // a precedence level; the section mark takes any of its four forms.
    const std::vector<std::string> tokens = {"%token",  "%Token", "%TOKEN", "%term",
                                             "\\token", "%0",     "\\0"};
    for (const auto& k : tokens) {
        SCOPED_TRACE(k);
        const Grammar g = read_clean(k + " A\n%%\ns : A ;\n").g;
        EXPECT_EQ(symbol(g, "A"), 2);
    }
    const std::vector<std::pair<std::string, Assoc>> levels = {
        {"%left", Assoc::LEFT},         {"%<", Assoc::LEFT},
        {"%right", Assoc::RIGHT},       {"%>", Assoc::RIGHT},
        {"%nonassoc", Assoc::NONASSOC}, {"%binary", Assoc::NONASSOC},
        {"%2", Assoc::NONASSOC},        {"\\LEFT", Assoc::LEFT},
    };
    for (const auto& [k, assoc] : levels) {
        SCOPED_TRACE(k);
        const Grammar g = read_clean(k + " A\n%%\ns : A ;\n").g;
        EXPECT_EQ(g.symbol_assoc[2], static_cast<uint8_t>(assoc));
        EXPECT_EQ(g.symbol_prec[2], 1);
    }
    for (const std::string mark : {"%%", "%\\", "\\%", "\\\\"}) {
        SCOPED_TRACE(mark);
        const Grammar g = read_clean(mark + "\ns : ;\n" + mark + " tail\n").g;
        EXPECT_EQ(g.nrules, 4);
        EXPECT_TRUE(g.has_trailer);
        EXPECT_EQ(g.trailer_line, " tail\n");
    }
}

TEST(Scanning, SeparatorsAndComments) {
    const Grammar g = read_clean(
                          "%token A, B; C // D is a comment\n"
                          "%token /* E\n F */ G\n"
                          "%%\ns : A B C G ;\n")
                          .g;
    EXPECT_EQ(g.symbol_name,
              (std::vector<std::string>{"$end", "error", "A", "B", "C", "G", "$accept", "s"}));
}

TEST(Scanning, TagsShareOneEntryPerText) {
    const auto r = read_clean(
        "%token < ival > A\n"
        "%token <ival/* c */> B\n"
        "%type <a.b$c> s\n"
        "%token <\nival\n> C\n"
        "%%\ns : { $$ = 0; } ;\n",
        {"-l"});
    EXPECT_EQ(r.g.ntags, 2);
    EXPECT_EQ(r.actions, "case 1:\n{ yyval.a.b$c = 0; }\nbreak;\n");
}

TEST(Scanning, NamesThatLookReservedButAreNot) {
    const Grammar g = read_clean("%token $$ $$1a $accepted .x\n%%\ns : $$ $$1a $accepted .x ;\n").g;
    EXPECT_EQ(symbol(g, "$$"), 2);
    EXPECT_EQ(symbol(g, "$$1a"), 3);
    EXPECT_EQ(symbol(g, "$accepted"), 4);
    EXPECT_EQ(symbol(g, ".x"), 5);
}

TEST(Scanning, InputThatIsNotText) {
    // NUL bytes and bytes above 127 inside code, actions, strings and comments are copied.
    const std::string odd("\0\x80\xff", 3);
    const auto r =
        read_clean("%{\n" + odd + "\n%}\n%%\ns : { '" + odd + "' /*" + odd + "*/ } ;\n", {"-l"});
    EXPECT_EQ(r.text, odd + "\n");
    EXPECT_EQ(r.actions, "case 1:\n{ '" + odd + "' /*" + odd + "*/ }\nbreak;\n");

    // A one-megabyte line, and a last line without its newline.
    const std::string big = "/*" + std::string(1 << 20, 'x') + "*/";
    const auto b = read_clean("%token A " + big + " B\n%%\ns : A B");
    EXPECT_EQ(b.g.nrules, 4);
    EXPECT_EQ(b.g.ritem, (std::vector<int>{-1, 5, 0, -2, 2, 3, -3}));

    // A stray byte of either kind is an illegal element, shown as "?" under the caret.
    const auto bad = read_text("%%\ns : A \x80 ;\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "yacc: e - line 2 of \"g.y\", syntax error\ns : A ? ;\n      ^\n");
    const auto nul = read_text(std::string("%token A\n\0\n", 11));
    EXPECT_EQ(nul.err, std::string("yacc: e - line 2 of \"g.y\", syntax error\n?\n^\n"));
}

TEST(Scanning, LastLineWithoutNewlineIsCounted) {
    const auto r = read_text("%%\ns : { x");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "yacc: e - line 2 of \"g.y\", unterminated action\ns : { x\n    ^\n");
    const Grammar g = read_clean("%%\ns : ;\n%%\nint x;").g;
    EXPECT_EQ(g.trailer_lineno, 3);
    EXPECT_EQ(g.trailer_line, "\n");
    EXPECT_EQ(g.trailer_rest, "int x;");
    const Grammar end = read_clean("%%\ns : ;\n%%").g;
    EXPECT_EQ(end.trailer_line, "\n");
    EXPECT_EQ(end.trailer_rest, "");
    EXPECT_FALSE(read_clean("%%\ns : ;\n").g.has_trailer);
}

}  // namespace
}  // namespace grelk
