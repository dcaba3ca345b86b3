// template_engine_test.cpp: the template engine on small templates: every marker, the
// placeholders and the array placeholder, the line count that the writer keeps, and the faults
// a template can hold.

#include "output/template_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace grelk {
namespace {

struct Written {
    std::string text;
    int outline = 0;
};

Written write(std::string_view text, std::string_view section, const Fill& fill) {
    test::MemStream out;
    Writer w;
    w.fp = out.fp();
    w.outline = 7;  // the writer adds to what is already counted
    Template(text).write(w, section, fill);
    return {out.text(), w.outline - 7};
}

// A template with one of each marker; the first lines are the file's own comment.
constexpr std::string_view sample = R"(// not written
/*@@ section one */
first of one
/*@@ section two */
  name @@NAME@@, again @@NAME@@@@NAME@@.
/*@@ if on */
on
/*@@ else */
off
/*@@ end */
/*@@ if off */
never
/*@@ end */
    /*@@ trace */if (x) f();
    /*@@ trace */  g();
/*@@ trace */h();
/*@@ section three */
last
/*@@ section numbers */
short t[] = {@@NUMS:24@@
};
x @@NUMS:3@@
)";

TEST(Template, WritesOneSectionWithItsFill) {
    Fill fill;
    fill.values = {{"NAME", "v@@W@@"}};  // filled text is not scanned again
    fill.conditions = {{"on", true}, {"off", false}};
    const std::string two = "  name v@@W@@, again v@@W@@v@@W@@.\non\n";
    const std::string traced = "    if (x) f();\n      g();\nh();\n";
    const std::string commented = "    //if (x) f();\n    //  g();\n//h();\n";
    EXPECT_EQ(write(sample, "one", fill).text, "first of one\n");
    EXPECT_EQ(write(sample, "two", fill).text, two + traced);
    EXPECT_EQ(write(sample, "three", fill).text, "last\n");

    fill.conditions["on"] = false;
    fill.trace = false;
    const Written w = write(sample, "two", fill);
    EXPECT_EQ(w.text, "  name v@@W@@, again v@@W@@v@@W@@.\noff\n" + commented);
    EXPECT_EQ(w.outline, 5);
}

// An array placeholder aligns its first element's comma on the column it names, from wherever
// the line has come to; a column already passed leaves the element unpadded.
TEST(Template, ArrayPlaceholdersAlignTheFirstElementAndBreakAfterTen) {
    const std::vector<int> nums = {-7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    Fill fill;
    fill.numbers = {{"NUMS", nums}};
    const std::string rest =
        "\n    1,    2,    3,    4,    5,    6,    7,    8,    9,   10,\n   11,";
    const Written w = write(sample, "numbers", fill);
    EXPECT_EQ(w.text,
              "short t[] = {" + std::string(8, ' ') + "-7," + rest + "\n};\nx -7," + rest + "\n");
    EXPECT_EQ(w.outline, 7);
}

// A block inside another is written when both conditions hold, its else part when the outer
// one holds and its own does not; a block inside one that is not written is never looked at.
TEST(Template, BlocksNest) {
    constexpr std::string_view nested = R"(/*@@ section s */
a
/*@@ if outer */
b
/*@@ if inner */
c
/*@@ else */
d
/*@@ end */
e
/*@@ else */
/*@@ if unknown */
f
/*@@ end */
g
/*@@ end */
h
)";
    const std::vector<std::pair<std::pair<bool, bool>, std::string>> cases = {
        {{true, true}, "a\nb\nc\ne\nh\n"},
        {{true, false}, "a\nb\nd\ne\nh\n"},
    };
    for (const auto& [conditions, text] : cases) {
        Fill fill;  // "unknown" stands in the else part, which is not written
        fill.conditions = {{"outer", conditions.first}, {"inner", conditions.second}};
        EXPECT_EQ(write(nested, "s", fill).text, text);
    }
    Fill off;  // "inner" stands in the part that is not written, "unknown" in the one that is
    off.conditions = {{"outer", false}};
    EXPECT_DEATH(write(nested, "s", off), "Fill does not give");
    off.conditions["unknown"] = false;
    EXPECT_EQ(write(nested, "s", off).text, "a\ng\nh\n");
}

// A template is read once and each of its sections written as often as needed.
TEST(Template, WritesASectionAgainAndAppendsToText) {
    const Template t(sample);
    Fill fill;
    fill.values = {{"NAME", "n"}};
    fill.conditions = {{"on", true}, {"off", true}};
    std::string text = "head\n";
    t.append(text, "three", fill);
    t.append(text, "one", fill);
    t.append(text, "three", fill);
    EXPECT_EQ(text, "head\nlast\nfirst of one\nlast\n");
}

// A template that does not match the program is a fault of the program, caught at once.
TEST(TemplateDeathTest, MismatchedTemplatesStopTheProgram) {
    struct Case {
        std::string_view text;
        std::string_view section;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"/*@@ section s */\n@@NONE@@\n", "s", "Fill does not give"},
        {"/*@@ section s */\n/*@@ if none */\n/*@@ end */\n", "s", "Fill does not give"},
        {"/*@@ section s */\n@@NAME\n", "s", "without its closing"},
        {"/*@@ section s */\n/*@@ if on */\n/*@@ if on */\n/*@@ end */\n", "s", "left open"},
        {"/*@@ section s */\n/*@@ end */\n", "s", "an end outside a block"},
        {"/*@@ section s */\n/*@@ if on */\n/*@@ section t */\n", "s", "left open"},
        {"/*@@ section s */\n/*@@ iff on */\n", "s", "unknown marker"},
        {"/*@@ section s */\n", "t", "no such section"},
        {"/*@@ section s */\n@@NUMS@@\n", "s", "Fill does not give"},
        {"/*@@ section s */\n@@NAME:60@@\n", "s", "Fill does not give"},
        {"/*@@ section s */\n@@NUMS:x@@\n", "s", "comma > 0"},
        {"/*@@ section s */\n@@NUMS:0@@\n", "s", "comma > 0"},
        {"/*@@ section s */\n/*@@ else */\n", "s", "an else outside a block"},
        {"/*@@ section s */\n/*@@ if on */\n/*@@ else */\n/*@@ else */\n/*@@ end */\n", "s",
         "an else outside a block"},
    };
    const std::vector<int> nums = {1};
    Fill fill;
    fill.values = {{"NAME", "v"}};
    fill.numbers = {{"NUMS", nums}};
    fill.conditions = {{"on", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DEATH(write(c.text, c.section, fill), c.message);
    }
}

}  // namespace
}  // namespace grelk
