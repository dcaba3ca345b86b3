// skeleton_test.cpp: the skeleton sections as written through write_section, the marker
// expansions and the line count that the writer keeps.

#include "output/skeleton.h"
#include "output/banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace grelk {
namespace {

// Checks what write_section emits for each skeleton section, and the number of line ends it adds
// to the Writer. Most tests turn command-line arguments into Options, write one section into
// memory and compare the text and count that come back; some build a tiny section on the spot to
// isolate one marker. Others read the null-terminated line arrays directly, to pin their lengths
// and the match between normal and nodebug forms. The tests share only the constant all_sections
// table, so they can run in any order.
Options options_for(std::vector<std::string> args) {
    Diagnostics d;
    args.insert(args.begin(), "grelk");
    args.push_back("g.y");
    return getargs(d, args);
}

// outline holds only the line ends added by one write_section call, not the writer's running
// total.
struct Written {
    std::string text;
    int outline = 0;
};

Written write(const Options& o, Section section) {
    test::MemStream out;
    Writer w;
    w.fp = out.fp();
    w.outline = 7;  // the writer adds to what is already counted
    write_section(w, o, section);
    // A writer that set the counter instead of adding to it would come out 7 too low here.
    return {out.text(), w.outline - 7};
}

// Counts array entries up to the closing nullptr. A marker is one entry however many lines it
// expands to, so this can differ from Written::outline.
int lines_of(Section s) {
    int n = 0;
    while (s[n] != nullptr) ++n;
    return n;
}

struct Named {
    const char* name;
    Section section;
};

// Names and order both go into the golden file as headings, so renaming, moving or adding an entry
// changes the expected bytes.
const std::vector<Named> all_sections = {
    {"banner", banner},
    {"jbanner", jbanner},
    {"tables", tables},
    {"header", header},
    {"body", body},
    {"trailer", trailer},
    {"jheader", jheader},
    {"jbody_a", jbody_a},
    {"jbody_nodebug_a", jbody_nodebug_a},
    {"jbody_b", jbody_b},
    {"jbody_nodebug_b", jbody_nodebug_b},
    {"jtrailer", jtrailer},
    {"jtrailer_nodebug", jtrailer_nodebug},
};

// Every section once, with the Java markers expanded for a class with every setting, into one
// file that is compared byte for byte. GRELK_UPDATE_GOLDEN=1 rewrites it instead.
TEST(Skeleton, SectionsMatchGoldenFile) {
    const Options o = options_for({"-Jclass=Calc", "-Jpackage=org.x", "-Jextends=Base",
                                   "-Jimplements=Runnable", "-Jstack=1000"});
    std::string all;
    for (const Named& s : all_sections) {
        all += "======== ";
        all += s.name;
        all += " ========\n";
        all += write(o, s.section).text;
    }
    const std::string path = GRELK_SOURCE_DIR "/tests/unit/golden/skeletons.txt";
    if (const char* u = std::getenv("GRELK_UPDATE_GOLDEN"); u != nullptr && *u == '1') {
        // The temporary stream closes at the end of this statement, and binary mode keeps line
        // ends untranslated, as the byte comparison needs.
        std::ofstream(path, std::ios::binary) << all;
        // Leaves the test, so a rewritten file is reported as skipped and not compared with
        // itself.
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(all, golden.str());
}

TEST(Skeleton, SectionsHaveTheirLineCounts) {
    // These are lengths before expansion. jbody_nodebug_a is not listed;
    // NodebugFormsCommentOutOnlyTheTraceLines holds it to the length of jbody_a.
    const std::vector<std::pair<Section, int>> cases = {
        {banner, 4},   {jbanner, 15},          {tables, 13},   {header, 25},
        {body, 139},   {trailer, 56},          {jheader, 72},  {jbody_a, 24},
        {jbody_b, 124}, {jbody_nodebug_b, 124}, {jtrailer, 51}, {jtrailer_nodebug, 51},
    };
    for (const auto& [section, n] : cases) EXPECT_EQ(lines_of(section), n);
}

// The counter must equal the line ends actually written, whatever the markers expand to.
TEST(Skeleton, OutlineCountsEveryLineEndWritten) {
    // The stack setting matters because its expansion has no line end: adding one per section line
    // would count too many.
    const std::vector<Options> settings = {
        options_for({"-J"}),
        options_for({"-Jclass=Calc", "-Jpackage=org.x", "-Jextends=Base", "-Jimplements=I"}),
        options_for({"-Jnorun", "-Jnoconstruct", "-Jstack=10"}),
    };
    for (const Options& o : settings) {
        for (const Named& s : all_sections) {
            SCOPED_TRACE(s.name);
            const Written w = write(o, s.section);
            EXPECT_EQ(w.outline, std::count(w.text.begin(), w.text.end(), '\n'));
        }
    }
}

TEST(Skeleton, MarkersExpandExactly) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
        std::string text;
        int outline;
    };
    // Line ends inside a line count as well as the one the writer appends: "\n\n" gives 2 + 1 = 3.
    // The class declaration takes one line, plus one each for extends and implements, hence 1, 2
    // or 3.
    const std::vector<Case> cases = {
        {{}, "\n\n", "\n\n\n", 3},
        {{}, "", "\n", 1},
        {{"-Jstack=1000"}, "@JAVA_STACK@", "final static int YYSTACKSIZE = 1000;  //maximum stack size", 0},
        {{}, "@JAVA_PACKAGE@", "", 0},
        {{"-Jpackage=org.x"}, "@JAVA_PACKAGE@", "package org.x;\n", 1},
        {{}, "@JAVA_CLASS_DECL@", "public class Parser\n", 1},
        {{"-Jclass=Calc", "-Jextends=Base", "-Jimplements=Runnable"},
         "@JAVA_CLASS_DECL@",
         "public class Calc\n             extends Base\n             implements Runnable\n", 3},
        {{"-Jimplements=Runnable"}, "@JAVA_CLASS_DECL@",
         "public class Parser\n             implements Runnable\n", 2},
        {{"-Jnorun"}, "@JAVA_RUN@", "//## The -Jnorun option was used ##\n", 1},
        {{"-Jnoconstruct"}, "@JAVA_CONSTRUCT@", "//## The -Jnoconstruct option was used ##\n", 1},
        {{}, "@JAVA_RUN@",
         "/**\n * A default run method, used for operating this parser\n"
         " * object in the background.  It is intended for extending Thread\n"
         " * or implementing Runnable.  Turn off with -Jnorun .\n */\n"
         "public void run()\n{\n  yyparse();\n}\n",
         9},
        {{"-Jclass=Calc"}, "@JAVA_CONSTRUCT@",
         "/**\n * Default constructor.  Turn off with -Jnoconstruct .\n\n */\n"
         "public Calc()\n{\n  //nothing to do\n}\n\n\n"
         "/**\n * Create a parser, setting the debug to true or false.\n"
         " * @param debugMe true for debugging, false for no debug.\n */\n"
         "public Calc(boolean debugMe)\n{\n  yydebug=debugMe;\n}\n",
         18},
        // markers are whole lines only
        {{}, " @JAVA_RUN@", " @JAVA_RUN@\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const char* const section[] = {c.line, nullptr};
        const Written w = write(options_for(c.args), section);
        EXPECT_EQ(w.text, c.text);
        EXPECT_EQ(w.outline, c.outline);
    }
}

// The constructors name the class as given, without the fallback of the class declaration.
TEST(Skeleton, ConstructorsUseTheClassNameUnchanged) {
    Options o = options_for({"-J"});
    // Emptied after getargs, so the result does not depend on the name that option parsing leaves.
    o.jclass_name.clear();
    const char* const section[] = {"@JAVA_CLASS_DECL@", "@JAVA_CONSTRUCT@", nullptr};
    const std::string text = write(o, section).text;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("public class Parser\n", 0), 0u);
    EXPECT_NE(text.find("public ()\n"), std::string::npos);
    EXPECT_NE(text.find("public (boolean debugMe)\n"), std::string::npos);
}

TEST(Skeleton, JavaBannerWithoutPackageLeavesSixEmptyLines) {
    const std::string text = write(options_for({"-J"}), jbanner).text;
    const std::string id = "(Ostrel) 01/20/90\";\n";
    const std::size_t at = text.find(id);
    // Without a match, adding to npos below would wrap round to a small, meaningless offset.
    ASSERT_NE(at, std::string::npos);
    // Compares the whole remainder, so the six line ends must also close the section.
    EXPECT_EQ(text.substr(at + id.size()), "\n\n\n\n\n\n");
}

// Commenting out a line means "//" after its leading blanks.
std::string commented(const std::string& line) {
    // "  f();" becomes "  //f();". The line needs a character other than a space: otherwise the
    // position is npos and the second substr throws.
    const std::size_t blanks = line.find_first_not_of(' ');
    return line.substr(0, blanks) + "//" + line.substr(blanks);
}

// Line numbers start at 1, so a special of 0 matches no line. The special line is tested first and
// must equal special_text; lines in the set must equal commented(), and the rest must be
// identical.
void expect_commented_exactly(Section normal, Section nodebug, const std::set<int>& lines,
                              int special, const std::string& special_text) {
    // Equal lengths keep nodebug[i] within its array in the loop. A failure returns from this
    // helper only, so the caller still compares its next pair.
    ASSERT_EQ(lines_of(normal), lines_of(nodebug));
    for (int i = 0; normal[i] != nullptr; ++i) {
        const int n = i + 1;
        SCOPED_TRACE(n);
        if (n == special)
            EXPECT_EQ(nodebug[i], special_text);
        else if (lines.count(n))
            EXPECT_EQ(nodebug[i], commented(normal[i]));
        else
            EXPECT_STREQ(nodebug[i], normal[i]);
    }
}

TEST(Skeleton, NodebugFormsCommentOutOnlyTheTraceLines) {
    expect_commented_exactly(jbody_b, jbody_nodebug_b,
                             {13, 17, 21, 26, 34, 35, 51, 77, 78, 87, 88, 103, 104, 105, 106,
                              107, 108, 109, 117, 118},
                             27, "          //  yylexdebug(yystate,yychar);");
    expect_commented_exactly(jtrailer, jtrailer_nodebug, {4, 11, 19, 20, 33}, 0, "");
    // With an empty set and no special line, the two forms must be the same text.
    expect_commented_exactly(jbody_a, jbody_nodebug_a, {}, 0, "");
}

}  // namespace
}  // namespace grelk
