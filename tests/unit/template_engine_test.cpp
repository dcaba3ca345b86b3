// template_engine_test.cpp: the template sections as written: the markers of a small template, the
// parser templates against their golden file, the places the Java settings fill, the -Jnodebug
// form and the line count that the writer keeps.

#include "output/template_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output/c_parser.h"
#include "output/java_parser.h"
#include "run/options.h"
#include "test_support.h"

namespace grelk {
namespace {

Options options_for(std::vector<std::string> args) {
    Diagnostics d;
    args.insert(args.begin(), "grelk");
    args.push_back("g.y");
    return getargs(d, args);
}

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

// A section of the target's template, written with the fill the target's writer starts with.
Written write(const Options& o, std::string_view section) {
    test::MemStream out;
    Writer w;
    w.fp = out.fp();
    if (o.jflag)
        Template(parser_java_template).write(w, section, java_fill(o, Grammar{}, ParserModel{}));
    else
        Template(parser_c_template).write(w, section, c_fill(o, Grammar{}, ParserModel{}));
    return {out.text(), w.outline};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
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
        {"/*@@ section s */\n/*@@ if on */\n/*@@ if on */\n", "s", "do not nest"},
        {"/*@@ section s */\n/*@@ if on */\n/*@@ section t */\n", "s", "left open"},
        {"/*@@ section s */\n/*@@ iff on */\n", "s", "unknown marker"},
        {"/*@@ section s */\n", "t", "no such section"},
    };
    Fill fill;
    fill.values = {{"NAME", "v"}};
    fill.conditions = {{"on", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DEATH(write(c.text, c.section, fill), c.message);
    }
}

// The sections of both parser templates, the Java ones also in the -Jnodebug form, written for
// a class with every setting into one file that is compared byte for byte.
// GRELK_UPDATE_GOLDEN=1 rewrites it instead.
TEST(ParserTemplates, SectionsMatchGoldenFile) {
    const std::vector<std::string> java = {"-Jclass=Calc", "-Jpackage=org.x", "-Jextends=Base",
                                           "-Jimplements=Runnable", "-Jstack=1000"};
    std::vector<std::string> nodebug = java;
    nodebug.push_back("-Jnodebug");
    const Options c = options_for({});
    const Options j = options_for(java);
    const Options n = options_for(nodebug);
    const Options p = options_for({"-p", "calc_"});
    const struct {
        const char* heading;
        const Options& options;
        const char* section;
    } sections[] = {
        {"banner", c, "banner"},
        {"prefix -p calc_", p, "prefix"},
        {"defines_open -p calc_", p, "defines_open"},
        {"jbanner", j, "jbanner"},
        {"stype", c, "stype"},
        {"tables", c, "tables"},
        {"header", c, "header"},
        {"body", c, "body"},
        {"body_loop", c, "body_loop"},
        {"trailer", c, "trailer"},
        {"jheader", j, "jheader"},
        {"jbody", j, "jbody"},
        {"jbody -Jnodebug", n, "jbody"},
        {"jtrailer", j, "jtrailer"},
        {"jtrailer -Jnodebug", n, "jtrailer"},
        {"jtrailer_class", j, "jtrailer_class"},
        {"jpacked", j, "jpacked"},
        {"jactions_call", j, "jactions_call"},
        {"jactions_head", j, "jactions_head"},
        {"jactions_dispatch_end", j, "jactions_dispatch_end"},
        {"jactions_group_end", j, "jactions_group_end"},
    };
    std::string all;
    for (const auto& s : sections)
        all +=
            "======== " + std::string(s.heading) + " ========\n" + write(s.options, s.section).text;
    // The sections of the split actions that name a group of rules.
    Fill fill = java_fill(j, Grammar{}, ParserModel{});
    fill.values = {{"GROUP", "3"}, {"FIRST", "1200"}, {"LAST", "1499"}};
    for (const char* section : {"jactions_dispatch", "jactions_group"}) {
        test::MemStream out;
        Writer w;
        w.fp = out.fp();
        Template(parser_java_template).write(w, section, fill);
        all += "======== " + std::string(section) + " ========\n" + out.text();
    }
    const std::string path = GRELK_SOURCE_DIR "/tests/unit/golden/skeletons.txt";
    if (const char* u = std::getenv("GRELK_UPDATE_GOLDEN"); u != nullptr && *u == '1') {
        std::ofstream(path, std::ios::binary) << all;
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(all, golden.str());
}

const std::vector<const char*> c_sections = {"banner", "prefix", "defines_open", "stype",  "tables",
                                             "header", "body",   "body_loop",    "trailer"};
const std::vector<const char*> java_sections = {
    "jbanner",           "jheader",        "jbody",
    "jtrailer",          "jtrailer_class", "jpacked",
    "jactions_call",     "jactions_head",  "jactions_dispatch_end",
    "jactions_group_end"};

// The counter must equal the line ends actually written, whatever the settings fill in.
TEST(ParserTemplates, OutlineCountsEveryLineEndWritten) {
    const std::vector<std::vector<std::string>> settings = {
        {"-J"},
        {"-Jclass=Calc", "-Jpackage=org.x", "-Jextends=Base", "-Jimplements=I", "-Jthrows=E"},
        {"-Jnorun", "-Jnoconstruct", "-Jstack=10", "-Jnodebug"},
    };
    for (const auto& args : settings) {
        for (const char* s : java_sections) {
            SCOPED_TRACE(testing::PrintToString(args) + " " + s);
            const Written w = write(options_for(args), s);
            EXPECT_EQ(w.outline, std::count(w.text.begin(), w.text.end(), '\n'));
        }
    }
    for (const char* s : c_sections) {
        const Written w = write(options_for({}), s);
        EXPECT_EQ(w.outline, std::count(w.text.begin(), w.text.end(), '\n')) << s;
    }
}

// Each Java setting's text, between the fixed lines around it.
TEST(ParserTemplates, JavaSettingsFillTheirPlaces) {
    struct Case {
        std::vector<std::string> args;
        const char* section;
        std::string text;
    };
    const std::string run_head =
        "//## run() --- for Thread #######################################\n";
    const std::string run_end =
        "//## end of method run() ########################################\n";
    const std::string constructors =
        "//## Constructors ###############################################\n";
    const std::string rule = "//###############################################################\n";
    const std::vector<Case> cases = {
        {{"-Jpackage=org.x"}, "jbanner", "90\";\n\n\n\npackage org.x;\n\n\n\n"},
        {{"-J"}, "jheader", "\n\n\n\npublic class Parser\n{\n\nboolean yydebug;"},
        {{"-Jclass=Calc", "-Jextends=Base", "-Jimplements=Runnable"},
         "jheader",
         "\npublic class Calc\n             extends Base\n             implements Runnable\n{\n"},
        {{"-Jimplements=Runnable"},
         "jheader",
         "\npublic class Parser\n             implements Runnable\n{\n"},
        {{"-Jstack=1000"},
         "jheader",
         "//########## STATE STACK ##########\n"
         "final static int YYSTACKSIZE = 1000;  //maximum stack size\nint statestk[] ="},
        {{"-J"}, "jbody", "###\nint yyparse()\n{\nboolean doaction;\n"},
        {{"-Jthrows=java.io.IOException"},
         "jbody",
         "###\nint yyparse()\nthrows java.io.IOException\n{\nboolean doaction;\n"},
        {{"-Jnorun"},
         "jtrailer_class",
         run_head + "//## The -Jnorun option was used ##\n" + run_end},
        {{"-Jnoconstruct"},
         "jtrailer_class",
         constructors + "//## The -Jnoconstruct option was used ##\n" + rule},
        {{"-J"},
         "jtrailer_class",
         run_head +
             "/**\n * A default run method, used for operating this parser\n"
             " * object in the background.  It is intended for extending Thread\n"
             " * or implementing Runnable.  Turn off with -Jnorun .\n */\n"
             "public void run()\n{\n  yyparse();\n}\n" +
             run_end},
        {{"-Jclass=Calc"},
         "jtrailer_class",
         constructors +
             "/**\n * Default constructor.  Turn off with -Jnoconstruct .\n\n */\n"
             "public Calc()\n{\n  //nothing to do\n}\n\n\n"
             "/**\n * Create a parser, setting the debug to true or false.\n"
             " * @param debugMe true for debugging, false for no debug.\n */\n"
             "public Calc(boolean debugMe)\n{\n  yydebug=debugMe;\n}\n" +
             rule},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.section);
        const std::string text = write(options_for(c.args), c.section).text;
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
}

// The constructors name the class as given, without the fallback of the class declaration.
TEST(ParserTemplates, ConstructorsUseTheClassNameUnchanged) {
    Options o = options_for({"-J"});
    o.jclass_name.clear();
    EXPECT_NE(write(o, "jheader").text.find("\npublic class Parser\n"), std::string::npos);
    const std::string text = write(o, "jtrailer_class").text;
    EXPECT_NE(text.find("\npublic ()\n"), std::string::npos);
    EXPECT_NE(text.find("\npublic (boolean debugMe)\n"), std::string::npos);
}

TEST(ParserTemplates, JavaBannerWithoutPackageLeavesSixEmptyLines) {
    const std::string text = write(options_for({"-J"}), "jbanner").text;
    const std::string id = "(Ostrel) 01/20/90\";\n";
    const std::size_t at = text.find(id);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at + id.size()), "\n\n\n\n\n\n");
}

// The lines of section `name` in a template's own text.
std::vector<std::string> template_lines(std::string_view text, const std::string& name) {
    const std::vector<std::string> all = lines_of(std::string(text));
    auto at = std::find(all.begin(), all.end(), "/*@@ section " + name + " */");
    EXPECT_NE(at, all.end()) << name;
    std::vector<std::string> lines;
    if (at == all.end()) return lines;
    for (++at; at != all.end() && !at->starts_with("/*@@ section "); ++at) lines.push_back(*at);
    return lines;
}

// -Jnodebug changes exactly the lines tagged as trace in the template, each by one "//" in its
// leading blanks; it comments out whole trace statements, and every one of yyparse.
TEST(ParserTemplates, NodebugCommentsOutExactlyTheTracedLines) {
    for (const char* name : java_sections) {
        SCOPED_TRACE(name);
        const std::vector<std::string> normal = lines_of(write(options_for({"-J"}), name).text);
        const std::vector<std::string> nodebug =
            lines_of(write(options_for({"-Jnodebug"}), name).text);
        ASSERT_EQ(normal.size(), nodebug.size());
        int tagged = 0;
        for (const std::string& line : template_lines(parser_java_template, name))
            tagged += line.find("/*@@ trace */") != std::string::npos;
        int changed = 0;
        bool in_statement = false;
        for (std::size_t i = 0; i < normal.size(); ++i) {
            const std::string& a = normal[i];
            const std::string& b = nodebug[i];
            if (a == b) {
                in_statement = false;
                // a trace statement of the driver that stayed live
                if (std::string(name) == "jbody" || std::string(name) == "jtrailer") {
                    EXPECT_EQ(a.find("if (yydebug)"), std::string::npos) << a;
                }
                continue;
            }
            ++changed;
            const std::size_t k = b.find("//");
            ASSERT_NE(k, std::string::npos) << b;
            EXPECT_EQ(b.substr(0, k) + b.substr(k + 2), a);
            EXPECT_EQ(a.substr(0, k).find_first_not_of(' '), std::string::npos) << b;
            // a commented run starts with the test of yydebug
            if (!in_statement) {
                EXPECT_TRUE(b.substr(k + 2).starts_with("if (yydebug)")) << b;
            }
            in_statement = true;
        }
        EXPECT_EQ(changed, tagged);
    }
}

}  // namespace
}  // namespace grelk
