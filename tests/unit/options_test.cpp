// options_test.cpp: the command line and the Java target options.

#include "run/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace grelk {
namespace {

using test::Failure;
using test::MemStream;

// Checks how command-line words and a grammar's Java directives become an Options value, and what
// is printed when they are refused. The helpers call getargs, usage or complete_options
// in-process; where messages matter, they point Diagnostics at in-memory streams and catch RunEnd,
// which carries the exit status, so a refusal becomes a value to compare. parse catches nothing,
// so an unexpected refusal escapes as an exception and fails the calling test. The earlier tests
// cover getargs alone, and the later ones feed its result to complete_options together with
// directives. Argument lists begin with the program name, as argv does.
Options parse(const std::vector<std::string>& args) {
    Diagnostics d;
    return getargs(d, args);
}

// Expects getargs to end the run and returns the exit status with the text written to d.err. If
// the arguments are accepted, it records a test failure and returns a default Failure, so the
// caller's own comparisons still run. Only RunEnd is caught; another exception would escape to the
// test.
Failure parse_failure(const std::vector<std::string>& args) {
    MemStream err;
    Diagnostics d;
    d.err = err.fp();
    try {
        getargs(d, args);
    } catch (const RunEnd& end) {
        return {end.status, err.text()};
    }
    ADD_FAILURE() << "the command line was accepted";
    return {};
}

// Captures what usage prints for a given program name. The RunEnd that usage may throw is
// swallowed because only the text matters here. d.myname points into the caller's string, which
// outlives this call.
std::string usage_text(const std::string& name) {
    MemStream err;
    Diagnostics d;
    d.err = err.fp();
    d.myname = name.c_str();
    try {
        usage(d);
    } catch (const RunEnd&) {
    }
    return err.text();
}

// Spells out the usage text in full. The other tests here compare against usage_text or
// print_usage, so a change of wording has to be copied to this one place only.
TEST(Usage, PrintsTheFixedLines) {
    EXPECT_EQ(usage_text("grelk"),
              "usage:\n grelk [-dglrtvxj] [-b file_prefix] [-o output_file] [-p symbol_prefix]"
              " [-Joption] filename\n"
              " grelk -V | --version | --help\n"
              "   -g (writes the automaton as a Graphviz graph to y.dot)\n"
              "   -x or --explain (explains every conflict with examples and fixes)\n"
              "   -o - (writes the parser to the standard output)\n"
              "   -p symbol_prefix (a C identifier, used instead of yy in the parser's names)\n"
              "   -- (ends the options; no other word may begin with --)\n"
              "  where -Joption is one or more of:\n"
              "   -J\n"
              "   -Jclass=className\n"
              "   -Jvalue=valueClassName (avoids automatic value class creation)\n"
              "   -Jpackage=packageName\n"
              "   -Jextends=extendName\n"
              "   -Jimplements=implementsName\n"
              "   -Jsemantic=semanticType\n"
              "   -Jnorun\n"
              "   -Jnoconstruct\n"
              "   -Jstack=SIZE   (default 500)\n"
              "   -Jnodebug (omits debugging code for better performance)\n"
              "   -Jfinal (makes generated class final)\n"
              "   -Jthrows (declares thrown exceptions for yyparse() method)\n"
              "  an unknown -Joption, or one without its value, is ignored with a warning;\n"
              "  -Jclass= without a name is refused\n");
}

TEST(Getargs, BadCommandLinesPrintUsage) {
    // Every row starts with "grelk" because the usage text contains the program name and is
    // compared below with usage_text("grelk"). A row with another first word would fail on the
    // name alone.
    const std::vector<std::vector<std::string>> cases = {
        {"grelk"},                       // no arguments
        {"grelk", "-dJclass=X", "g.y"},  // the group reads the c after J
        {"grelk", "g.y", "-b"},          // options after the file name
        {"grelk", "-b"},                 // -b without a prefix
        {"grelk", "-j", "g.y"},          // lower-case j is not a flag
        {"grelk", "-q", "g.y"},          // unknown letter
        {"grelk", "-vxq", "g.y"},        // unknown letter in a group
        {"grelk", "-db", "g.y"},         // b inside a group
        {"grelk", "-", "x"},             // a lone dash that is not last
        {"grelk", "--"},                 // -- without a file
        {"grelk", "--", "a.y", "b.y"},   // -- with two files
        {"grelk", "a.y", "b.y"},         // two grammar files
        {"grelk", "a.y", "-v"},          // an option after the file
        {"grelk", "-o"},                 // -o without a file
        {"grelk", "g.y", "-o", "x.c"},   // -o after the file name
        {"grelk", "-o", "", "g.y"},      // an empty output name
        {"grelk", "-p", "", "g.y"},      // an empty symbol prefix
        {"grelk", "-p"},                 // -p without a prefix
        // a prefix that would not begin a C identifier
        {"grelk", "-p", "9x", "g.y"},
        {"grelk", "-p", "a b", "g.y"},
        {"grelk", "-p", "x-", "g.y"},
        {"grelk", "-p$x", "g.y"},
        {"grelk", "-p", "caf\xc3\xa9", "g.y"},
        // long options are whole words: a misspelt one is no file name
        {"grelk", "--verbose", "g.y"},
        {"grelk", "--exlpain", "g.y"},
        {"grelk", "--explain=all", "g.y"},
        {"grelk", "---", "g.y"},
        {"grelk", "--version2"},
        // a class must have a name
        {"grelk", "-Jclass=", "g.y"},
        {"grelk", "-Jclass", "g.y"},
        {"grelk", "-do", "x.c", "g.y"},  // o inside a group
        {"grelk", "-Vd", "g.y"},         // V is no group letter
        // a stack size that is not a number from 1 to INT_MAX
        {"grelk", "-Jstack=0", "g.y"},
        {"grelk", "-Jstack=abc", "g.y"},
        {"grelk", "-Jstack=-1", "g.y"},
        {"grelk", "-Jstack=+5", "g.y"},
        {"grelk", "-Jstack= 5", "g.y"},
        {"grelk", "-Jstack=12abc", "g.y"},
        {"grelk", "-Jstack=2147483648", "g.y"},
        {"grelk", "-Jstack=99999999999", "g.y"},
        {"grelk", "-Jstack=  ", "g.y"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Failure f = parse_failure(args);
        EXPECT_EQ(f.status, 1);
        // The whole error stream must equal the usage text, so a refusal may not add a line of its
        // own before or after it. For example, -Jstack=0 prints the usage and no message about the
        // number.
        EXPECT_EQ(f.err, usage_text("grelk"));
    }
}

TEST(Getargs, FlagsAlone_AndGrouped) {
    // A grouped word and the same letters in separate words must give the same result.
    for (const auto& args : std::vector<std::vector<std::string>>{{"yacc", "-dv", "g.y"},
                                                                  {"yacc", "-d", "-v", "g.y"}}) {
        const Options o = parse(args);
        EXPECT_TRUE(o.dflag);
        EXPECT_TRUE(o.vflag);
        // Guards against a letter that sets a neighbouring flag as well as its own.
        EXPECT_FALSE(o.lflag || o.rflag || o.tflag || o.jflag);
        EXPECT_EQ(o.input_file_name, "g.y");
    }
    const Options all = parse({"yacc", "-lrt", "g.y"});
    EXPECT_TRUE(all.lflag && all.rflag && all.tflag);
    // A bare J may end a group: -vJ sets v and selects Java with the default class name. A J
    // followed by a sub-option may not be grouped, which is why -dJclass=X is among the refused
    // lines above.
    const Options vj = parse({"yacc", "-vJ", "g.y"});
    EXPECT_TRUE(vj.vflag && vj.jflag);
    EXPECT_EQ(vj.jclass_name, "Parser");
}

TEST(Getargs, ExplainAndGraphFlags) {
    // The letters work in either order within a group, and the long form of x mixes with the short
    // form of g.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"yacc", "-xg", "g.y"}, {"yacc", "-g", "--explain", "g.y"}, {"yacc", "-gx", "g.y"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Options o = parse(args);
        EXPECT_TRUE(o.xflag && o.gflag);
        EXPECT_EQ(o.input_file_name, "g.y");
    }
    const Options plain = parse({"yacc", "-v", "g.y"});
    EXPECT_FALSE(plain.xflag || plain.gflag);
    // Only the whole word is the long option; after "--" it is a file name.
    EXPECT_EQ(parse({"yacc", "--", "--explain"}).input_file_name, "--explain");
    // The word after "--" must not act as an option in addition to being taken as the file name,
    // so the flag is checked separately.
    EXPECT_FALSE(parse({"yacc", "--", "--explain"}).xflag);
}

TEST(Getargs, PrefixForms) {
    // A prefix may be joined to -b or given as the next word, and both forms store the same value.
    EXPECT_EQ(parse({"yacc", "-bfoo", "g.y"}).file_prefix, "foo");
    EXPECT_EQ(parse({"yacc", "-b", "foo", "g.y"}).file_prefix, "foo");
    // Once b opens a word, the rest of that word is the prefix. So -bv means the prefix "v", and
    // the v flag stays off.
    const Options bv = parse({"yacc", "-bv", "g.y"});
    EXPECT_EQ(bv.file_prefix, "v");
    EXPECT_FALSE(bv.vflag);
    // Without -b the prefix is "y".
    EXPECT_EQ(parse({"yacc", "g.y"}).file_prefix, "y");
}

TEST(Getargs, OutputAndSymbolPrefixForms) {
    EXPECT_EQ(parse({"yacc", "-obc.c", "g.y"}).output_file_name, "bc.c");
    // The -d after the output name checks that exactly one word is consumed and that option
    // reading carries on behind it.
    EXPECT_EQ(parse({"yacc", "-o", "bc.c", "-d", "g.y"}).output_file_name, "bc.c");
    EXPECT_EQ(parse({"yacc", "g.y"}).output_file_name, "");
    EXPECT_EQ(parse({"yacc", "-pcalc_", "g.y"}).symbol_prefix, "calc_");
    EXPECT_EQ(parse({"yacc", "-p", "calc_", "g.y"}).symbol_prefix, "calc_");
    // Without -p the names keep the usual yacc prefix "yy".
    EXPECT_EQ(parse({"yacc", "g.y"}).symbol_prefix, "yy");
    // -o does not replace -b: -b still names the files that -o leaves alone
    const Options both = parse({"yacc", "-b", "x", "-o", "p.c", "g.y"});
    EXPECT_EQ(both.file_prefix, "x");
    EXPECT_EQ(both.output_file_name, "p.c");
}

// The words that print on the standard output and end the run with status 0, wherever they
// stand among the options.
TEST(Getargs, VersionAndHelpEndTheRunOnStandardOutput) {
    const std::string version_line = std::string("grelk ") + version() + "\n";
    MemStream usage_err;
    Diagnostics ud;
    ud.myname = "grelk";
    // print_usage writes to the stream it is handed, so the expected help text can be collected
    // without going through the command line.
    print_usage(ud, usage_err.fp());
    const std::string help = usage_err.text();
    // The last row has two grammar files, which would otherwise be refused with status 1 and the
    // usage on the error stream. With --help ahead of them, the run ends with status 0 and the
    // help goes to standard output.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"grelk", "-V"}, version_line},
        {{"grelk", "--version"}, version_line},
        {{"grelk", "-d", "-V", "g.y"}, version_line},
        {{"grelk", "--help"}, help},
        {{"grelk", "-v", "--help", "a.y", "b.y"}, help},
    };
    for (const auto& [args, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        MemStream out, err;
        Diagnostics d;
        d.out = out.fp();
        d.err = err.fp();
        // The start value is neither 0 nor 1, so if getargs returns without throwing, the status
        // check below fails instead of passing by accident.
        int status = -1;
        try {
            getargs(d, args);
        } catch (const RunEnd& end) {
            status = end.status;
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out.text(), text);
        // Nothing may leak to the error stream, even though the help text is the same text that a
        // refusal prints there.
        EXPECT_EQ(err.text(), "");
    }
    // the version is the project's, three numbers
    EXPECT_TRUE(testing::internal::RE::FullMatch(version(), "[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(Getargs, FileArguments) {
    // A dash as the last word selects standard input. The same dash followed by another word is
    // refused in the table of bad command lines.
    const Options dash = parse({"yacc", "-"});
    EXPECT_TRUE(dash.use_stdin);
    EXPECT_EQ(dash.input_file_name, "");
    // After "--" a leading dash has no special meaning, so the word is kept whole as a file name
    // and standard input is not selected.
    const Options weird = parse({"yacc", "--", "-weird.y"});
    EXPECT_EQ(weird.input_file_name, "-weird.y");
    EXPECT_FALSE(weird.use_stdin);
}

TEST(Getargs, ProgramNameIsArgumentZeroUnchanged) {
    Diagnostics d;
    // The arguments are held in a named vector that lives to the end of the test, so a pointer
    // into its strings would still be valid when d.myname is read below.
    const std::vector<std::string> args = {"/usr/local/bin/grelk", "g.y"};
    getargs(d, args);
    // The directory part is not cut off: messages show the program name exactly as it was given.
    EXPECT_STREQ(d.myname, "/usr/local/bin/grelk");
    // getargs records the input name in Diagnostics as well as in the Options it returns.
    EXPECT_EQ(d.input_file_name, "g.y");
}

// A sub-option that has no effect keeps it, and a warning names it; the others say nothing.
TEST(Getargs, IgnoredJavaOptionsAreNamed) {
    // The two tails begin with the quote that closes the option's name, so a row supplies the text
    // up to that quote.
    const std::string unknown = "\" is unknown: it is ignored\n";
    const std::string empty = "\" has no value: it is ignored\n";
    // Each row pairs one argument with the complete error output it must cause, empty when it is
    // accepted silently. "nodebug" and "final" match as prefixes, but "norun" must match the whole
    // word, so -Jnorunning is reported as unknown. A newline inside an argument is shown as a
    // backslash and an n, which keeps the warning on one line.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-J", ""},
        {"-Jclass=Calc", ""},
        {"-Jnorun", ""},
        {"-Jnodebugger", ""},  // "nodebug" and "final" are prefixes
        {"-Jfinalize", ""},
        {"-Jvalue=V", ""},  // advertised by the usage text
        {"-Jthrows=IOException", ""},
        {"-Jbogus", "grelk: w - the Java option \"-Jbogus" + unknown},
        {"-Jnorun=1", "grelk: w - the Java option \"-Jnorun=1" + unknown},
        {"-Jnorunning", "grelk: w - the Java option \"-Jnorunning" + unknown},
        {"-Jclassy", "grelk: w - the Java option \"-Jclassy" + unknown},
        {"-Jno\nrun", "grelk: w - the Java option \"-Jno\\nrun" + unknown},
        {"-Jpackage=", "grelk: w - the Java option \"-Jpackage=" + empty},
        {"-Jstack=", "grelk: w - the Java option \"-Jstack=" + empty},
        {"-Jthrows", "grelk: w - the Java option \"-Jthrows" + empty},
        {"-Jsemantic", "grelk: w - the Java option \"-Jsemantic" + empty},
    };
    for (const auto& [arg, warning] : cases) {
        SCOPED_TRACE(arg);
        MemStream err;
        Diagnostics d;
        d.err = err.fp();
        const Options o = getargs(d, std::vector<std::string>{"grelk", arg, "g.y"});
        EXPECT_EQ(err.text(), warning);
        // Even an ignored sub-option selects the Java target, because the J itself has been seen.
        EXPECT_TRUE(o.jflag);
        // For the rows that warn, the fields are compared with a fresh Options filled by
        // setJavaDefaults, so an ignored word must leave no trace. For example, -Jstack= keeps the
        // default size. Only the fields listed here are compared, so a new Java option needs its
        // own line.
        if (!warning.empty()) {
            Options classic;
            setJavaDefaults(classic);
            EXPECT_EQ(o.jclass_name, classic.jclass_name);
            EXPECT_EQ(o.jpackage_name, classic.jpackage_name);
            EXPECT_EQ(o.jsemantic_type, classic.jsemantic_type);
            EXPECT_EQ(o.jyyparse_throws, classic.jyyparse_throws);
            EXPECT_EQ(o.jstack_size, classic.jstack_size);
            EXPECT_EQ(o.jrun, classic.jrun);
        }
    }
}

TEST(GetJavaArg, SubOptionsInTableOrder) {
    struct Case {
        std::vector<std::string> args;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*check)(const Options&);
    };
    // When a sub-option is repeated, the last one wins, so A then B gives B. Stack sizes are read
    // as decimal even with leading zeros: 0010 is 10, not octal 8. Blanks after the digits are
    // allowed, while blanks before them are refused in the table of bad command lines. 2147483647
    // is the largest size accepted, and one more is refused there.
    const std::vector<Case> cases = {
        {{"-J"}, [](const Options& o) { EXPECT_EQ(o.jclass_name, "Parser"); }},
        {{"-Jclass=A", "-Jclass=B"}, [](const Options& o) { EXPECT_EQ(o.jclass_name, "B"); }},
        {{"-Jpackage=org.x"}, [](const Options& o) { EXPECT_EQ(o.jpackage_name, "org.x"); }},
        {{"-Jextends=Base"}, [](const Options& o) { EXPECT_EQ(o.jextend_name, "Base"); }},
        {{"-Jimplements=Runnable"},
         [](const Options& o) { EXPECT_EQ(o.jimplement_name, "Runnable"); }},
        {{"-Jsemantic=List<String>"},
         [](const Options& o) { EXPECT_EQ(o.jsemantic_type, "List<String>"); }},
        {{"-Jnorun"}, [](const Options& o) { EXPECT_FALSE(o.jrun); }},
        {{"-Jnorunning"}, [](const Options& o) { EXPECT_TRUE(o.jrun); }},
        {{"-Jnoconstruct"}, [](const Options& o) { EXPECT_FALSE(o.jconstruct); }},
        {{"-Jstack=1000"}, [](const Options& o) { EXPECT_EQ(o.jstack_size, 1000); }},
        {{"-Jstack=1"}, [](const Options& o) { EXPECT_EQ(o.jstack_size, 1); }},
        {{"-Jstack=0010"}, [](const Options& o) { EXPECT_EQ(o.jstack_size, 10); }},
        {{"-Jstack=2147483647"}, [](const Options& o) { EXPECT_EQ(o.jstack_size, 2147483647); }},
        {{"-Jstack=20 \t"}, [](const Options& o) { EXPECT_EQ(o.jstack_size, 20); }},
        {{"-Jstack="}, [](const Options& o) { EXPECT_EQ(o.jstack_size, 500); }},
        {{"-Jnodebugger"}, [](const Options& o) { EXPECT_EQ(o.jdebug, 0); }},
        {{"-Jfinalize"}, [](const Options& o) { EXPECT_EQ(o.jfinal_class, 1); }},
        {{"-Jthrows"}, [](const Options& o) { EXPECT_EQ(o.jyyparse_throws, ""); }},
        {{"-Jthrows=IOException"},
         [](const Options& o) { EXPECT_EQ(o.jyyparse_throws, "IOException"); }},
        // "class=" is tried first, so a class name may look like another sub-option.
        {{"-Jclass=norun"},
         [](const Options& o) {
             EXPECT_EQ(o.jclass_name, "norun");
             EXPECT_TRUE(o.jrun);
         }},
        {{"-Jvalue=V"}, [](const Options& o) { EXPECT_EQ(o.jclass_name, "Parser"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The row's words go between the program name and the file name, since an option after the
        // file name would be refused.
        std::vector<std::string> args = {"yacc"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("g.y");
        const Options o = parse(args);
        EXPECT_TRUE(o.jflag);
        c.check(o);
    }
}

}  // namespace
}  // namespace grelk

namespace grelk {
namespace {

// The options complete_options makes of a command line (before the file name) and the texts
// of the grammar's %J directives, or the message it ends the run with.
struct Completed {
    // Stays default-constructed when complete_options ends the run, so it says something about the
    // arguments only when they were accepted.
    Options options;
    // Collects what getargs and complete_options both write, so a warning about an ignored
    // sub-option would show up here too.
    std::string err;
};

// Runs the two steps in the order a real run uses: getargs on the words, then complete_options
// with the directives. The directives are given without the -J, for example "class=Calc".
Completed complete(const std::vector<std::string>& args,
                   const std::vector<std::string>& directives) {
    std::vector<std::string> argv = {"grelk"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back("g.y");
    test::MemStream err;
    Diagnostics d;
    d.err = err.fp();
    Completed c;
    // This call stands outside the try block, so a command line that getargs itself refuses
    // escapes as an exception and fails the test. Only a refusal by complete_options is turned
    // into a result.
    const Options command_line = getargs(d, argv);
    // The directives are put in by hand, so no grammar text has to be read.
    GrammarOptions grammar;
    grammar.java_args = directives;
    try {
        c.options = complete_options(d, command_line, grammar);
    } catch (const RunEnd& end) {
        // Checked only if the run ends. A normal return is not an error here, so callers tell the
        // two apart by the text in err.
        EXPECT_EQ(end.status, 1);
    }
    c.err = err.text();
    return c;
}

TEST(JavaNames, ClassAndPackageNamesMustBeJavaIdentifiers) {
    // "Var" passes while "var" is refused as a class name below, so the check on restricted words
    // is case-sensitive.
    const std::vector<std::vector<std::string>> good = {
        {"-J"},
        {"-Jclass=Calc"},
        {"-Jclass=_x1"},
        {"-Jclass=$Y"},
        {"-Jclass=Var"},
        {"-Jclass=ParserTokens"},
        {"-Jpackage=org.calc"},
        {"-Jpackage=a.b_2.$c"},
        {"-Jpackage=var"},  // a restricted word names a package
    };
    for (const auto& args : good) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(complete(args, {}).err, "");
    }
    // (value, as the message shows it)
    const std::pair<const char*, const char*> bad_classes[] = {
        {"../../escaped", "../../escaped"},
        {"/tmp/abs", "/tmp/abs"},
        {"A B", "A B"},
        {"Calc  ", "Calc  "},
        {"1st", "1st"},
        {"a-b", "a-b"},
        {"a.b", "a.b"},
        {"class", "class"},
        {"int", "int"},
        {"true", "true"},
        {"null", "null"},
        {"_", "_"},
        {"var", "var"},
        {"record", "record"},
        {"Caf\xc3\xa9", "Caf\xc3\xa9"},
        {"new\nline", "new\\nline"},
    };
    // The second string differs from the first only where the message escapes a character, as with
    // the newline. "Calc  " is refused with its blanks intact, so names are not trimmed. Reserved
    // words, literals such as true and null, a lone underscore and non-ASCII letters are refused
    // as well.
    for (const auto& [name, shown] : bad_classes) {
        SCOPED_TRACE(name);
        // The bad name gets through getargs and is refused by complete_options, with an error line
        // of its own instead of the usage text.
        EXPECT_EQ(complete({std::string("-Jclass=") + name}, {}).err,
                  std::string("grelk: e - \"") + shown + "\" is not a valid Java class name\n");
    }
    // Each part between dots must be an identifier by itself. "org..calc" has an empty middle
    // part, "org.class" has a reserved word as its second part, and "1.x" starts with a digit.
    const char* const bad_packages[] = {"org..calc", ".org", "org.",      "org/calc",
                                        "org.class", "a b",  "org.calc;", "1.x"};
    for (const char* name : bad_packages) {
        SCOPED_TRACE(name);
        EXPECT_EQ(complete({"-J", std::string("-Jpackage=") + name}, {}).err,
                  std::string("grelk: e - \"") + name + "\" is not a valid Java package name\n");
    }
}

}  // namespace
}  // namespace grelk

namespace grelk {
namespace {

TEST(CompleteOptions, DirectivesApplyInOrderOverTheCommandLine) {
    // The directive class=Calc replaces Main from the command line, while the stack size 9
    // survives because no directive mentions it. The directives also add the package and turn jrun
    // off.
    const Options o =
        complete({"-Jclass=Main", "-Jstack=9"}, {"class=Calc", "norun", "package=org.x"}).options;
    EXPECT_TRUE(o.jflag);
    EXPECT_EQ(o.jclass_name, "Calc");
    EXPECT_EQ(o.jpackage_name, "org.x");
    EXPECT_EQ(o.jstack_size, 9);
    EXPECT_FALSE(o.jrun);
    EXPECT_TRUE(complete({}, {"class=Calc"}).options.jflag);  // a directive alone chooses Java
    // With neither a -J word nor a directive, the target stays C.
    EXPECT_FALSE(complete({"-d"}, {}).options.jflag);
    EXPECT_EQ(complete({"-d"}, {}).options.jimplement_name, "");
}

TEST(CompleteOptions, RefusesEveryBadNameAndTheSplitJavaTarget) {
    struct Case {
        std::vector<std::string> args, directives;
        std::string err;
    };
    // Each value is checked as it is given, not just the one left at the end, so class=a-b is
    // refused even though class=Calc follows it. The last row shows the order of the checks: with
    // both -r and a bad class name, only the message about -r appears.
    const std::vector<Case> cases = {
        // a value that a directive replaces is checked all the same
        {{"-Jclass=1x"}, {"class=Calc"}, "grelk: e - \"1x\" is not a valid Java class name\n"},
        {{"-Jpackage=a..b"},
         {"package=org"},
         "grelk: e - \"a..b\" is not a valid Java package name\n"},
        {{}, {"class=a-b", "class=Calc"}, "grelk: e - \"a-b\" is not a valid Java class name\n"},
        {{}, {"class=Calc", "class=int"}, "grelk: e - \"int\" is not a valid Java class name\n"},
        // -r with Java from the command line or from a directive
        {{"-J", "-r"}, {}, "grelk: e - the -r option cannot be used with the Java target\n"},
        {{"-r"}, {"norun"}, "grelk: e - the -r option cannot be used with the Java target\n"},
        {{"-r", "-Jclass=1x"},
         {},
         "grelk: e - the -r option cannot be used with the Java target\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + testing::PrintToString(c.directives));
        // An exact match also proves that the run stops at the first error, since a second message
        // would make the text longer.
        EXPECT_EQ(complete(c.args, c.directives).err, c.err);
    }
    // The -r option is refused only together with Java; with the C target it passes without a
    // message.
    EXPECT_EQ(complete({"-r", "-d"}, {}).err, "");
}

}  // namespace
}  // namespace grelk
