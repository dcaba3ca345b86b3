// parser_templates_test.cpp: the rules the parser templates keep: every line of them is written
// by some run of the writers, with every name it uses given; the places the Java settings fill;
// the -Jnodebug form; and the line count that the writer keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "output/c_parser.h"
#include "output/java_parser.h"
#include "output/template_engine.h"
#include "output_fixture.h"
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

const std::vector<const char*> c_sections = {"banner", "prefix", "defines_open", "stype",
                                             "tables", "header", "body",         "trailer"};
const std::vector<const char*> java_sections = {
    "jbanner",           "jheader", "jbody",         "jbody_loop",    "jtrailer",
    "jtrailer_class",    "jpacked", "jactions_call", "jactions_head", "jactions_dispatch_end",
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

// The lines of section `name` that a run with `conditions` writes, as the template has them:
// the lines of the blocks whose condition fails left out, and the block markers.
std::vector<std::string> written_lines(std::string_view text, const std::string& name,
                                       const std::map<std::string, bool, std::less<>>& conditions) {
    std::vector<std::string> lines;
    bool written = true;
    bool condition = true;
    for (const std::string& line : template_lines(text, name)) {
        if (line.starts_with("/*@@ if ")) {
            condition = conditions.at(line.substr(8, line.size() - 11));
            written = condition;
        } else if (line == "/*@@ else */") {
            written = !condition;
        } else if (line == "/*@@ end */") {
            written = true;
        } else if (written) {
            lines.push_back(line);
        }
    }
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
        const Fill fill = java_fill(options_for({"-J"}), Grammar{}, ParserModel{});
        for (const std::string& line : written_lines(parser_java_template, name, fill.conditions))
            tagged += line.find("/*@@ trace */") != std::string::npos;
        int changed = 0;
        bool in_statement = false;
        for (std::size_t i = 0; i < normal.size(); ++i) {
            const std::string& a = normal[i];
            const std::string& b = nodebug[i];
            if (a == b) {
                in_statement = false;
                // a trace statement of the driver that stayed live
                if (std::string(name) == "jbody" || std::string(name) == "jbody_loop" ||
                    std::string(name) == "jtrailer") {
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

const std::vector<std::string_view> all_templates = {parser_c_template, parser_java_template,
                                                     value_java_template};

const std::regex marker_line(R"(/\*@@ (section \w+|if \w+|else|end) \*/)");

// The sections of a template in their order, read by the test's own means.
std::vector<std::string> section_names(std::string_view text) {
    std::vector<std::string> names;
    for (const std::string& line : lines_of(std::string(text)))
        if (line.starts_with("/*@@ section ")) names.push_back(line.substr(13, line.size() - 16));
    return names;
}

// Each template is read into sections without a fault, names each section once, and uses the
// placeholder marks only as NAME or NAME:COLUMN.
TEST(ParserTemplates, ReadIntoSectionsOfDistinctNames) {
    const std::regex placeholder(R"(@@[A-Z0-9_]+(:[1-9][0-9]*)?@@)");
    for (const std::string_view text : all_templates) {
        const std::vector<std::string> names = section_names(text);
        SCOPED_TRACE(names.front());
        EXPECT_TRUE(text.ends_with('\n'));
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        const Template t(text);  // stops the program on a marker out of place
        for (const std::string& line : lines_of(std::string(text))) {
            if (std::regex_match(line, marker_line)) continue;
            std::string rest = std::regex_replace(line, placeholder, "");
            const std::size_t tag = rest.find("/*@@ trace */");
            if (tag != std::string::npos) rest.erase(tag, 13);
            EXPECT_EQ(rest.find("@@"), std::string::npos) << line;
        }
    }
}

// A template line as a pattern of the lines it writes: its text, any text for a placeholder,
// and "//" or nothing where a trace tag stands.
struct Pattern {
    std::string line;     // as in the template
    std::string literal;  // its longest piece of fixed text
    std::regex regex;
    bool exact = false;  // no placeholder and no tag: the line is written as it stands
};

Pattern pattern_of(const std::string& line) {
    Pattern p;
    p.line = line;
    const std::regex mark(R"(@@[A-Z0-9_]+(:[0-9]+)?@@|/\*@@ trace \*/)");
    std::string regex;
    std::size_t from = 0;
    const auto literal = [&](std::string_view text) {
        if (text.size() > p.literal.size()) p.literal = text;
        for (const char c : text) {
            if (std::string_view(R"(\^$.|?*+()[]{}/)").find(c) != std::string_view::npos)
                regex += '\\';
            regex += c;
        }
    };
    for (std::sregex_iterator m(line.begin(), line.end(), mark), end; m != end; ++m) {
        literal(std::string_view(line).substr(from, m->position() - from));
        regex += m->str().starts_with("/*") ? "(//)?" : ".*";
        from = m->position() + m->length();
    }
    p.exact = from == 0;
    literal(std::string_view(line).substr(from));
    p.regex = std::regex(regex);
    return p;
}

// The lines of the text lines of every section of a template.
std::vector<Pattern> patterns_of(std::string_view text) {
    std::vector<Pattern> patterns;
    bool in_section = false;
    for (const std::string& line : lines_of(std::string(text))) {
        in_section = in_section || line.starts_with("/*@@ section ");
        if (in_section && !std::regex_match(line, marker_line))
            patterns.push_back(pattern_of(line));
    }
    return patterns;
}

// Runs that take every layout and every setting of both targets, so that every branch of the
// templates is written by one of them.
std::vector<test::Generated> runs_of_every_form() {
    const std::string calc =
        "%token NUM\n%left '+'\n%%\ne : e '+' e { $$ = $1 + $3; } | NUM ;\n%%\n";
    const std::string with_union =
        "%union { int i; }\n%token <i> NUM\n%type <i> e\n%%\ne : NUM ;\n";
    const std::string wide = "%token A 70000\n%%\ns : A s | A { f(); } ;\n";
    // actions too large for one method, over tables the class still holds as arrays
    std::string big_actions = "%token A\n%%\ns : A";
    for (int r = 0; r < 12; ++r) {
        big_actions += " { ";
        for (int k = 0; k < 2500; ++k) big_actions += "n++; ";
        big_actions += "} A";
    }
    big_actions += " ;\n";
    // tables too large for the class initialiser, and actions split over them
    // the extended language: verbose messages, destructors, printers, the token table
    const std::string extended =
        "%union { char *s; }\n%token <s> WORD \"word\"\n%type <s> w\n%define parse.error verbose\n"
        "%token-table\n%initial-action { n = 0; }\n%destructor { free($$); } <s>\n"
        "%printer { fprintf(yyo, \"%s\", $$); } <s>\n%%\ns : %empty | s w ';' ;\nw : WORD ;\n";
    const std::string extended_wide =
        "%token A 70000 \"a\"\n%token-table\n%%\ns : A s | A { f(); } ;\n";
    // the parser's interface: pure or not, parameters, locations, prefixed and given types
    const std::string pure =
        "%define api.pure full\n%locations\n%param {int *n}\n%union { char *s; }\n"
        "%token <s> WORD\n%define parse.error verbose\n%destructor { free($$); } <s>\n"
        "%printer { fprintf(yyo, \"%s\", $$); } <s>\n%code requires { int r; }\n"
        "%code provides { int p; }\n%%\ns : %empty | s WORD ';' { @$ = @2; YYERROR; } ;\n";
    const std::string pure_unlocated =
        "%pure-parser\n%parse-param {int *n}\n%union { char *s; }\n%token <s> WORD\n"
        "%destructor { free($$); } <s>\n%printer { fprintf(yyo, \"%s\", $$); } <s>\n"
        "%%\ns : %empty | s WORD ';' ;\n";
    const std::string prefixed =
        "%define api.prefix {c_}\n%define api.value.type {double}\n"
        "%define api.location.type {struct span}\n%define api.token.prefix {T_}\n"
        "%lex-param {int k}\n%token NUM\n%%\ne : NUM { @$ = @1; } ;\n";
    std::string large = "%%\ns :";
    for (int r = 0; r < 6000; ++r) large += (r ? " | T" : " T") + std::to_string(r) + " { n++; }";
    large += " ;\n";
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        {calc, {}},
        {calc, {"-d"}},
        {calc, {"-r", "-t", "-p", "x_"}},
        {with_union, {"-d"}},
        {"%token <t> NUM\n%%\ne : NUM ;\n", {"-d"}},
        {wide, {}},
        {wide, {"-r", "-p", "w_"}},
        {calc, {"-J"}},
        {with_union, {"-Jnodebug", "-d"}},
        {calc,
         {"-Jclass=P", "-Jpackage=a.b", "-Jextends=B", "-Jimplements=I", "-Jthrows=E", "-Jfinal",
          "-d"}},
        {calc, {"-Jnorun", "-Jnoconstruct", "-Jsemantic=int"}},
        {calc, {"-Jsemantic=String"}},
        {big_actions, {"-J"}},
        {large, {"-J"}},
        {extended, {"-d"}},
        {extended, {"-J"}},
        {"%token-table\n%error-verbose\n%destructor { } <>\n" + large, {"-J"}},
        {extended_wide, {"-r", "-p", "e_"}},
        {"%token A \"a\"\n%%\ns : A YYEOF ;\n", {}},
        {"%token A \"a\"\n%%\ns : A YYEOF ;\n", {"-J", "-d"}},
        {pure, {"-d"}},
        {pure_unlocated, {"-r", "-p", "q_"}},
        {prefixed, {"-d", "-r"}},
    };
    std::vector<test::Generated> outputs;
    for (const auto& [grammar, args] : runs) {
        SCOPED_TRACE(testing::PrintToString(args));
        outputs.push_back(test::generate(grammar, args));
        EXPECT_EQ(outputs.back().status, 0) << outputs.back().err;
    }
    return outputs;
}

// No text of a template is dead: every line of every section, each branch of a block
// included, is written by some run of the writers, and no run leaves a name unfilled (the
// template engine would stop the program at it).
TEST(ParserTemplates, EveryLineIsWrittenBySomeRun) {
    std::set<std::string> written;
    for (const test::Generated& out : runs_of_every_form()) {
        for (const std::string* text : {&out.code, &out.tables, &out.defines, &out.value_class})
            for (std::string& line : lines_of(*text)) written.insert(std::move(line));
    }
    for (const std::string_view text : all_templates) {
        SCOPED_TRACE(section_names(text).front());
        for (const Pattern& p : patterns_of(text)) {
            bool found = p.exact && written.count(p.line) != 0;
            for (auto it = written.begin(); !found && !p.exact && it != written.end(); ++it)
                found = it->find(p.literal) != std::string::npos && std::regex_match(*it, p.regex);
            EXPECT_TRUE(found) << "never written: " << p.line;
        }
    }
}

}  // namespace
}  // namespace grelk
