// user_text_test.cpp: the copies of user text and the line directives that follow them.

#include "output/user_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "output_fixture.h"

namespace grelk {
namespace {

// Every directive naming `file` names the line that follows it.
void expect_directives_name_next_line(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    std::string line;
    const std::regex directive("(//)?#line ([0-9]+) \"" + file + "\"");
    std::smatch m;
    for (int n = 1; std::getline(in, line); ++n) {
        if (std::regex_match(line, m, directive)) {
            EXPECT_EQ(std::stoi(m[2]), n + 1) << text;
        }
    }
}

std::FILE* temp_with(const std::string& text) {
    std::FILE* fp = std::tmpfile();
    std::fputs(text.c_str(), fp);
    return fp;
}

struct Copy {
    std::string code;
    int outline = 0;
};

// Runs the three copiers after two lines already written, as in a real code file: the stored
// text, the trailing text and the action text.
Copy copies(const Options& o, Directives form, const std::string& stored,
            const std::string& actions, const Grammar& g) {
    test::MemRun m;
    m.run.text_file.fp = temp_with(stored);
    m.run.code->put("/* one */\n/* two */\n");
    output_stored_text(m.run, o, form);
    output_trailing_text(m.run, o, form, g);
    output_user_text(m.run, o, form, actions);
    std::fclose(m.run.text_file.fp);
    Copy c{m.code_text(), m.run.code->outline};
    EXPECT_EQ(c.outline, std::count(c.code.begin(), c.code.end(), '\n'));
    return c;
}

Grammar trailer(bool has, int lineno, std::string line, std::string rest) {
    Grammar g;
    g.has_trailer = has;
    g.trailer_lineno = lineno;
    g.trailer_line = std::move(line);
    g.trailer_rest = std::move(rest);
    return g;
}

TEST(UserText, IsCopiedWithDirectivesBackIntoTheGrammarAndTheCodeFile) {
    Options o;
    o.input_file_name = "g.y";
    struct Case {
        std::string stored, actions;
        Grammar g;
        std::string expected;  // after the two lines written first
    };
    const std::vector<Case> cases = {
        {"", "", trailer(false, 0, "", ""), ""},
        {"", "", trailer(true, 9, "\n", ""), ""},
        {"", "", trailer(true, 9, "", ""), ""},
        {"int a;\n", "", trailer(false, 0, "", ""), "int a;\n#line 5 \"y.tab.c\"\n"},
        // only the newline after "%%": the directive names the next grammar line
        {"", "", trailer(true, 9, "\n", "int b;\nint c;"),
         "#line 10 \"g.y\"\nint b;\nint c;\n#line 7 \"y.tab.c\"\n"},
        // text on the "%%" line is copied from right after the mark
        {"", "", trailer(true, 9, "  int d;\n", "int e;\n"),
         "#line 9 \"g.y\"\n  int d;\nint e;\n#line 7 \"y.tab.c\"\n"},
        {"", "", trailer(true, 9, " x", ""), "#line 9 \"g.y\"\n x\n#line 6 \"y.tab.c\"\n"},
        // an action file whose last line lacks its newline gets one
        {"", "case 1:\nbreak;", trailer(false, 0, "", ""),
         "case 1:\nbreak;\n#line 6 \"y.tab.c\"\n"},
        {"%{x%}\n", "case 1:\n", trailer(true, 3, "\n", "y\n"),
         "%{x%}\n#line 5 \"y.tab.c\"\n#line 4 \"g.y\"\ny\n#line 8 \"y.tab.c\"\ncase 1:\n"
         "#line 10 \"y.tab.c\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const Copy copy = copies(o, Directives::c, c.stored, c.actions, c.g);
        EXPECT_EQ(copy.code, "/* one */\n/* two */\n" + c.expected);
        expect_directives_name_next_line(copy.code, "y.tab.c");
    }
}

TEST(UserText, TakesTheJavaDirectiveFormOrNoDirectiveWithL) {
    Options o;
    o.input_file_name = "dir/\"q\".y";
    const Grammar g = trailer(true, 2, "\n", "z\n");
    EXPECT_EQ(copies(o, Directives::java, "t\n", "a\n", g).code,
              "/* one */\n/* two */\nt\n//#line 5 \"y.tab.c\"\n//#line 3 \"dir/\\\"q\\\".y\"\n"
              "z\n//#line 8 \"y.tab.c\"\na\n//#line 10 \"y.tab.c\"\n");
    o.lflag = true;
    EXPECT_EQ(copies(o, Directives::java, "t\n", "a", g).code, "/* one */\n/* two */\nt\nz\na\n");
}

}  // namespace
}  // namespace grelk
