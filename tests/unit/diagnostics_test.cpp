// diagnostics_test.cpp: message formats and the position report.

#include "base/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace grelk {
namespace {

using test::MemStream;

// What one call left behind. The initial status survives only when nothing is thrown, so a test
// can tell a routine that returns from one that ends the run.
struct Captured {
    int status = 0;  // 0: the routine returned
    std::string err;
};

// Runs f on a fresh Diagnostics whose stream is held in memory, so calls share no output. Only
// RunEnd is caught; any other exception leaves through here to the calling test.
template <typename F>
Captured capture(F&& f, const std::string& file = "g.y") {
    // Declared before d, which keeps its stream pointer, so the stream outlives d.
    MemStream err;
    Diagnostics d;
    d.err = err.fp();
    d.myname = "grelk";
    d.input_file_name = file;
    Captured c;
    try {
        f(d);
    } catch (const RunEnd& end) {
        c.status = end.status;
    }
    // Read after the try block, so text written before a RunEnd was thrown is kept as well.
    c.err = err.text();
    return c;
}

// Index 5 is the b of "bar": the tab is copied and the four bytes "foo " become blanks, so the
// caret lines up whatever the tab width.
TEST(PrintPos, KeepsTabsInTheCaretLine) {
    const std::string line = "\tfoo bar\n";
    const Captured c = capture([&](const Diagnostics& d) { print_pos(d, line, 5); });
    EXPECT_EQ(c.err, "\tfoo bar\n\t    ^\n");
}

TEST(PrintPos, ShowsNonPrintableBytesAsQuestionMarks) {
    // The NUL is added as a char, because a literal converted to a string would end there. Index 5
    // is then c, after a, form feed, b, 0x80 and NUL, and each of those takes one column.
    const std::string line = std::string("a\fb\x80") + '\0' + "c\n";
    const Captured c = capture([&](const Diagnostics& d) { print_pos(d, line, 5); });
    EXPECT_EQ(c.err, "a?b??c\n     ^\n");
}

TEST(PrintPos, NoLineWritesNothing) {
    const Captured c = capture([&](const Diagnostics& d) { print_pos(d, {}, 0); });
    EXPECT_EQ(c.err, "");
}

// Messages marked f end the run with 2 and those marked e with 1, while warnings return; the
// rename and remove messages are marked f and yet return.
TEST(Messages, SeverityDecidesTheStatus) {
    const std::string line = "%token 1\n";
    struct Case {
        const char* name;
        Captured got;
        int status;
        const char* err;
    };
    // Every capture runs while this array is initialised. Texts are compared byte for byte,
    // including the two blanks before the file name in the %prec warning. For syntax_error, index
    // 7 of the line is the digit 1, hence seven blanks before the caret.
    const Case cases[] = {
        {"fatal", capture([](const Diagnostics& d) { fatal(d, "too many states"); }), 2,
         "grelk: f - too many states\n"},
        {"no_space", capture([](const Diagnostics& d) { no_space(d); }), 2,
         "grelk: f - out of space\n"},
        {"open_error", capture([](const Diagnostics& d) { open_error(d, "y.output"); }), 2,
         "grelk: f - cannot open \"y.output\"\n"},
        {"write_error", capture([](const Diagnostics& d) { write_error(d, "y.tab.c"); }), 2,
         "grelk: f - cannot write \"y.tab.c\"\n"},
        {"replaces_grammar",
         capture([](const Diagnostics& d) { replaces_grammar(d, "y.tab.c", "-"); }), 2,
         "grelk: f - the output \"y.tab.c\" would replace the grammar \"-\"\n"},
        // these two return, so that the run's end can undo what it did before it ends
        {"rename_error",
         capture([](const Diagnostics& d) { rename_error(d, "y.output", ".y.output.0aZ9xQ"); }), 0,
         "grelk: f - cannot rename \"y.output\" to \".y.output.0aZ9xQ\"\n"},
        {"remove_error", capture([](const Diagnostics& d) { remove_error(d, "/tmp/yacc.a0aZ9x"); }),
         0, "grelk: f - cannot remove \"/tmp/yacc.a0aZ9x\"\n"},
        {"explain_write_error", capture([](const Diagnostics& d) { explain_write_error(d); }), 2,
         "grelk: f - cannot write the explanations to the standard error\n"},
        {"syntax_error", capture([&](const Diagnostics& d) { syntax_error(d, 3, line, 7); }), 1,
         "grelk: e - line 3 of \"g.y\", syntax error\n%token 1\n       ^\n"},
        {"prec_redeclared", capture([](const Diagnostics& d) { prec_redeclared(d, 9); }), 0,
         "grelk: w - line 9 of  \"g.y\", conflicting %prec specifiers\n"},
        {"dollar_warning", capture([](const Diagnostics& d) { dollar_warning(d, 4, 4); }), 0,
         "grelk: w - line 4 of \"g.y\", $4 references beyond the end of the current rule\n"},
        {"untyped_rhs", capture([](const Diagnostics& d) { untyped_rhs(d, 2, 2, "$$1"); }), 1,
         "grelk: e - line 2 of \"g.y\", $2 ($$1) is untyped\n"},
        {"undefined_goal", capture([](const Diagnostics& d) { undefined_goal(d, "s"); }), 1,
         "grelk: e - the start symbol s is undefined\n"},
        {"unterminated_union",
         capture([&](const Diagnostics& d) { unterminated_union(d, 1, line, 0); }), 1,
         "grelk: e - line 1 of \"g.y\", unterminated %union declaration\n%token 1\n^\n"},
    };
    // EXPECT rather than ASSERT lets the remaining cases be checked after a mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.status, c.status);
        EXPECT_EQ(c.got.err, c.err);
    }
}

// The name reaches the message by two routes, as the input file name and as an argument. Its
// literal is split after \x01 because the e that follows would be read as another hex digit.
TEST(Messages, FileNamesStayOnTheMessageLine) {
    // Control characters are escaped; quotes, backslashes and bytes above 127 stay as they are.
    const std::string name =
        "a\nb\rc\td\x01"
        "e\x7f\"q\\\xe9.y";
    // Newline, return and tab take their letter escapes, other control bytes three octal digits:
    // 0x01 gives \001 and 0x7f gives \177.
    const std::string shown = "a\\nb\\rc\\td\\001e\\177\"q\\\xe9.y";
    const Captured in_line = capture([](const Diagnostics& d) { unexpected_EOF(d, 2); }, name);
    EXPECT_EQ(in_line.err, "grelk: e - line 2 of \"" + shown + "\", unexpected end-of-file\n");
    const Captured opened = capture([&](const Diagnostics& d) { open_error(d, name); });
    EXPECT_EQ(opened.err, "grelk: f - cannot open \"" + shown + "\"\n");
    const Captured written = capture([&](const Diagnostics& d) { write_error(d, name); });
    EXPECT_EQ(written.err, "grelk: f - cannot write \"" + shown + "\"\n");
    const Captured read = capture([&](const Diagnostics& d) { read_error(d, name); });
    EXPECT_EQ(read.err, "grelk: f - cannot read \"" + shown + "\"\n");

    // A name longer than any path is cut, still on one line.
    const std::string long_name(20000, '\n');
    const Captured cut = capture([&](const Diagnostics& d) { open_error(d, long_name); });
    // The first newline must be the last byte, the one that ends the message.
    EXPECT_EQ(cut.err.find('\n'), cut.err.size() - 1);
    // Empty output would pass the check above, with npos on both sides, but not this one. The dots
    // follow a whole escape and the closing quote is still written.
    EXPECT_NE(cut.err.find("\\n\\n...\"\n"), std::string::npos);
}

// The explicit empty name replaces the default g.y; the quotes stay with nothing between them.
TEST(Messages, StandardInputShowsAnEmptyFileName) {
    const Captured c = capture([](const Diagnostics& d) { unexpected_EOF(d, 1); }, "");
    EXPECT_EQ(c.err, "grelk: e - line 1 of \"\", unexpected end-of-file\n");
    EXPECT_EQ(c.status, 1);
}

}  // namespace
}  // namespace grelk
