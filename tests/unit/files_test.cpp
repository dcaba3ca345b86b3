// files_test.cpp: names of the temporary and output files, and the outputs of a failed run.

#include "run/run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "program.h"
#include "test_support.h"

namespace grelk {
namespace {

namespace fs = std::filesystem;

// The letter after "yacc." is the second argument, and a null directory stands for /tmp. The slash
// is added where the directory lacks one, so "/var/tmp" and "/var/tmp/" give names of the same
// form.
TEST(TempNames, DirectoryAndSlashRule) {
    EXPECT_EQ(temp_template(nullptr, 'a'), "/tmp/yacc.aXXXXXX");
    EXPECT_EQ(temp_template("/var/tmp/", 't'), "/var/tmp/yacc.tXXXXXX");
    EXPECT_EQ(temp_template("/var/tmp", 'u'), "/var/tmp/yacc.uXXXXXX");
    EXPECT_EQ(temp_template("", 'o'), "yacc.oXXXXXX");
}

// One run's names gathered from two places: the file names and java_dir come from the Run, the
// interface list and the class name from the completed options.
struct Named {
    std::string output, code, defines, implement, verbose, java_class, java_dir;
};

// The names after reading; `directives` stand for %J lines of the grammar.
Named names_for(const std::vector<std::string>& args,
                const std::vector<std::string>& directives = {}) {
    Diagnostics d;
    GrammarOptions grammar;
    grammar.java_args = directives;
    // The command line is parsed first and then merged with the directives. Only the merged
    // options reach create_file_names, because a class named by a directive changes the file names
    // too.
    const Options o = complete_options(d, getargs(d, args), grammar);
    grelk::Run run;
    create_file_names(run, o);
    // The values are matched to the fields of Named by position. Each one is a string, so two in
    // the wrong order would still compile; a new field must be added at the same place in both
    // lists.
    return {run.output_file_name,  run.code_file_name, run.defines_file_name, o.jimplement_name,
            run.verbose_file_name, o.jclass_name,      run.java_dir};
}

TEST(FileNames, FollowPrefixAndTarget) {
    // -b replaces the prefix "y", and -r puts the code in a file of its own. Without -r, as in the
    // next case, code and output share one name.
    const Named c = names_for({"grelk", "-b", "out", "-d", "-v", "-r", "g.y"});
    EXPECT_EQ(c.output, "out.tab.c");
    EXPECT_EQ(c.code, "out.code.c");
    EXPECT_EQ(c.defines, "out.tab.h");

    const Named plain = names_for({"grelk", "g.y"});
    EXPECT_EQ(plain.output, "y.tab.c");
    EXPECT_EQ(plain.code, "y.tab.c");
    EXPECT_EQ(plain.defines, "");

    // With no class given the parser is Parser. With -d the token interface is the class name plus
    // "Tokens", and the class is made to implement it.
    const Named j = names_for({"grelk", "-J", "-d", "g.y"});
    EXPECT_EQ(j.output, "Parser.java");
    EXPECT_EQ(j.defines, "ParserTokens.java");
    EXPECT_EQ(j.implement, "ParserTokens");

    // -Jimplements= selects Java without a plain -J. The token interface is appended after the
    // interfaces the user named.
    const Named ji = names_for({"grelk", "-Jimplements=Runnable", "-d", "g.y"});
    EXPECT_EQ(ji.implement, "Runnable,ParserTokens");

    const Named jv = names_for({"grelk", "-J", "-Jclass=Calc", "-v", "g.y"});
    EXPECT_EQ(jv.output, "Calc.java");
    EXPECT_EQ(jv.defines, "");
    EXPECT_EQ(jv.implement, "");
}

TEST(FileNames, FollowTheDirectivesOfTheGrammar) {
    // A directive alone switches to Java and names the class, its interface and its file.
    const Named j = names_for({"grelk", "-d", "g.y"}, {"class=Calc"});
    EXPECT_EQ(j.output, "Calc.java");
    EXPECT_EQ(j.defines, "CalcTokens.java");
    EXPECT_EQ(j.implement, "CalcTokens");

    // A directive's class wins over the command line's; its interfaces keep the token one.
    const Named jd = names_for({"grelk", "-J", "-Jclass=Main", "-d", "g.y"},
                               {"class=Calc", "implements=Runnable"});
    EXPECT_EQ(jd.output, "Calc.java");
    EXPECT_EQ(jd.defines, "CalcTokens.java");
    EXPECT_EQ(jd.implement, "Runnable,CalcTokens");
}

TEST(FileNames, FollowTheOutputOption) {
    struct Case {
        std::vector<std::string> args;
        std::string output, code, defines;
    };
    // A final ".c" is dropped before ".code.c" or ".h" is added, so bc.c gives bc.h. A name with
    // another ending or none is kept whole: x.cc gives x.cc.h and gen/p gives gen/p.h.
    const std::vector<Case> cases = {
        {{"grelk", "-o", "bc.c", "-d", "-r", "g.y"}, "bc.c", "bc.code.c", "bc.h"},
        {{"grelk", "-o", "gen/p", "-d", "g.y"}, "gen/p", "gen/p", "gen/p.h"},
        {{"grelk", "-o", "x.cc", "-d", "-r", "g.y"}, "x.cc", "x.cc.code.c", "x.cc.h"},
        {{"grelk", "-o", ".c", "-d", "g.y"}, ".c", ".c", ".c.h"},               // no stem to keep
        {{"grelk", "-b", "z", "-o", "a.c", "-d", "g.y"}, "a.c", "a.c", "a.h"},  // -o wins
        // the ".tab" that the report's name leaves out stays in these
        {{"grelk", "-o", "a.tab.c", "-d", "-r", "g.y"}, "a.tab.c", "a.tab.code.c", "a.tab.h"},
        // the standard output takes the parser alone: the others keep the prefix's names
        {{"grelk", "-o", "-", "-d", "-r", "g.y"}, "-", "y.code.c", "y.tab.h"},
        {{"grelk", "-b", "z", "-o", "-", "-d", "g.y"}, "-", "-", "z.tab.h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Named n = names_for(c.args);
        EXPECT_EQ(n.output, c.output);
        EXPECT_EQ(n.code, c.code);
        EXPECT_EQ(n.defines, c.defines);
    }

    // Java: the file names the class; the value class and the interface go beside it.
    const Named j = names_for({"grelk", "-J", "-d", "-o", "target/gen/Calc.java", "g.y"});
    // The file name yields two parts: the directory up to and including the last slash, which goes
    // in front of the companion files' names, and the base name without .java, which becomes the
    // class.
    EXPECT_EQ(j.output, "target/gen/Calc.java");
    EXPECT_EQ(j.java_class, "Calc");
    EXPECT_EQ(j.java_dir, "target/gen/");
    EXPECT_EQ(j.defines, "target/gen/CalcTokens.java");
    EXPECT_EQ(j.implement, "CalcTokens");
    // "-" has no base name to take a class from, so the class comes from the directive and the
    // interface is named without a directory.
    const Named js = names_for({"grelk", "-J", "-d", "-o", "-", "g.y"}, {"class=Calc"});
    EXPECT_EQ(js.output, "-");
    EXPECT_EQ(js.java_class, "Calc");
    EXPECT_EQ(js.defines, "CalcTokens.java");
    // the same name given by -Jclass or by a directive is no conflict
    EXPECT_EQ(names_for({"grelk", "-Jclass=Calc", "-o", "Calc.java", "g.y"}).java_class, "Calc");
    EXPECT_EQ(names_for({"grelk", "-o", "Calc.java", "g.y"}, {"class=Calc"}).java_dir, "");
}

TEST(FileNames, JavaOutputMustNameItsClass) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> directives;
        std::string message;
    };
    // The first two rows give the class a name that differs from the file's, once on the command
    // line and once by a directive. "gen/.java" is refused with the message for a wrong ending, as
    // nothing stands before the ending to name a class.
    const std::vector<Case> cases = {
        {{"grelk", "-Jclass=Main", "-o", "gen/Calc.java", "g.y"},
         {},
         "grelk: e - the output file holds class Calc, but the class is named Main\n"},
        {{"grelk", "-J", "-o", "gen/Calc.java", "g.y"},
         {"class=Main"},
         "grelk: e - the output file holds class Calc, but the class is named Main\n"},
        {{"grelk", "-J", "-o", "Calc.jav", "g.y"},
         {},
         "grelk: e - the Java output file \"Calc.jav\" does not end in .java\n"},
        {{"grelk", "-J", "-o", "gen/.java", "g.y"},
         {},
         "grelk: e - the Java output file \"gen/.java\" does not end in .java\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        test::MemStream err;
        // The qualifier is needed: inside a test body a plain Run would find the member function
        // testing::Test::Run before the type.
        grelk::Run run;
        run.diag.err = err.fp();
        run.diag.myname = "grelk";
        // Parsing stays outside the try block, so the error expected below has to come from
        // complete_options, the step that sees the command line and the directives together.
        const Options command_line = getargs(run.diag, c.args);
        GrammarOptions grammar;
        grammar.java_args = c.directives;
        int status = 0;
        // An error ends the run by throwing RunEnd with the exit status. The status starts at 0,
        // so a call that returns normally fails the check for 1.
        try {
            complete_options(run.diag, command_line, grammar);
        } catch (const RunEnd& end) {
            status = end.status;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(err.text(), c.message);
    }
}

// A marker whose address is compared below. It has C linkage like the handlers of the C library,
// and its body does nothing.
extern "C" void host_handler(int) {}

TEST(SetSignals, TakesOnlyTheSignalsLeftAtTheirDefault) {
    // A program running the generator in-process (the fuzzer) keeps the handlers it has, and
    // a signal ignored at the start stays ignored.
    const int sigs[] = {SIGALRM, SIGUSR1, SIGUSR2, SIGXFSZ};
    struct sigaction saved[4];
    // A null new action makes sigaction report the current one without changing it.
    for (int i = 0; i < 4; ++i) sigaction(sigs[i], nullptr, &saved[i]);
    // The four signals start in three different states: a handler of the host's, ignored, and
    // default for the last two, of which set_signals treats each in its own way.
    std::signal(SIGALRM, host_handler);
    std::signal(SIGUSR1, SIG_IGN);
    std::signal(SIGUSR2, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    set_signals();
    auto handler = [](int sig) {
        struct sigaction now {};
        sigaction(sig, nullptr, &now);
        return now.sa_handler;
    };
    EXPECT_EQ(handler(SIGALRM), &host_handler);
    EXPECT_EQ(handler(SIGUSR1), SIG_IGN);
    EXPECT_NE(handler(SIGUSR2), SIG_DFL);  // the run's own handler
    EXPECT_NE(handler(SIGUSR2), SIG_IGN);
    // With SIGXFSZ ignored, a write past the file size limit fails with an error the program can
    // handle instead of killing the process.
    EXPECT_EQ(handler(SIGXFSZ), SIG_IGN);
    // Signal handling belongs to the whole process, so it is put back for the tests that follow.
    // The checks above are EXPECT and not ASSERT, so a failed one does not skip this loop.
    for (int i = 0; i < 4; ++i) sigaction(sigs[i], &saved[i], nullptr);
}

// A scratch directory that is the current directory and TMPDIR while the test runs.
class ScratchDir : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time apart. The path is
        // worked out before TMPDIR is changed, since temp_directory_path consults that variable.
        dir = fs::temp_directory_path() /
              ("grelk-files-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run with the same process id may have left, because the
        // tests count the files here exactly.
        fs::remove_all(dir);
        fs::create_directories(dir / "tmp");
        old = fs::current_path();
        fs::current_path(dir);
        const char* t = std::getenv("TMPDIR");
        had_tmpdir = t != nullptr;
        // The value is copied because the setenv below may invalidate the pointer from getenv.
        // had_tmpdir keeps an unset variable distinct from an empty one, so TearDown can restore
        // either.
        if (had_tmpdir) old_tmpdir = t;
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        std::ofstream("g.y") << "%%\ns : ;\n";
    }
    void TearDown() override {
        // The process leaves the directory before it is deleted, so that it is not left with a
        // current directory that no longer exists.
        fs::current_path(old);
        if (had_tmpdir)
            setenv("TMPDIR", old_tmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::remove_all(dir);
    }
    // Counts the direct entries of a directory, subdirectories included, without descending. The
    // directory tmp therefore counts as one entry in ".". A missing directory throws.
    std::size_t files_in(const fs::path& p) {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(p), fs::directory_iterator{}));
    }
    fs::path dir, old;
    bool had_tmpdir = false;
    std::string old_tmpdir;
};

TEST_F(ScratchDir, ReportIsNamedAfterTheOutputFile) {
    // ".tab" is dropped when it stands right before a ".c" ending and something is left in front
    // of it. Thus y.tab.c gives y.output, while .tab.c keeps its ".tab", y.tab has no ".c" after
    // it, and a -b prefix is used as given.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"grelk", "-v", "-o", "bc.c", "g.y"}, "bc.output"},
        {{"grelk", "-v", "-J", "-o", "Calc.java", "g.y"}, "Calc.output"},
        {{"grelk", "-v", "-b", "x", "g.y"}, "x.output"},
        {{"grelk", "-v", "-b", "x", "-o", "-", "g.y"}, "x.output"},
        // a ".tab" before the ending is left out of the report's name, not of the header's
        {{"grelk", "-v", "-o", "awkgram.tab.c", "g.y"}, "awkgram.output"},
        {{"grelk", "-v", "-o", "y.tab.c", "g.y"}, "y.output"},
        {{"grelk", "-v", "-o", "y.tab", "g.y"}, "y.tab.output"},
        {{"grelk", "-v", "-o", ".tab.c", "g.y"}, ".tab.output"},
        {{"grelk", "-v", "-b", "x.tab", "g.y"}, "x.tab.output"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        Diagnostics d;
        const Options o = getargs(d, args);
        grelk::Run run;
        open_files(run, o);
        EXPECT_EQ(run.verbose_file_name, expected);
        done(run, 1);  // discards the report
        EXPECT_FALSE(fs::exists(expected));
    }

    // a report renamed by the grammar's %output follows the same rule
    Diagnostics d;
    const Options cmdline = getargs(d, std::vector<std::string>{"grelk", "-v", "g.y"});
    GrammarOptions directives;
    directives.output_file_name = "awk.tab.c";
    const Options o = complete_options(d, cmdline, directives);
    grelk::Run run;
    // The files are opened under the names of the command line alone, as before a grammar is read.
    // name_outputs then applies the completed options, which is where the report takes its new
    // name.
    open_files(run, cmdline);
    name_outputs(run, o);
    EXPECT_EQ(run.verbose_file_name, "awk.output");
    done(run, 1);
}

TEST_F(ScratchDir, FailedRunKeepsEarlierOutputsAndLeavesNoTemporaries) {
    std::ofstream("y.output") << "earlier report\n";
    Diagnostics d;
    Options o = getargs(d, std::vector<std::string>{"grelk", "-v", "-d", "g.y"});
    grelk::Run run;
    open_files(run, o);
    name_outputs(run, o);
    // Both outputs receive some text before the failure, so the checks below show that partial
    // content reaches neither final name.
    run.verbose->put("half a report");
    run.defines->put("#define A 257\n");
    // done returns the status it was given. With a failing one the earlier y.output stays as it
    // was and y.tab.h does not appear.
    EXPECT_EQ(done(run, 1), 1);
    std::ifstream in("y.output");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "earlier report\n");
    EXPECT_FALSE(fs::exists("y.tab.h"));
    EXPECT_EQ(files_in("tmp"), 0u);
    EXPECT_EQ(files_in("."), 3u);  // g.y, y.output, tmp
}

TEST_F(ScratchDir, SuccessfulRunMovesOutputsIntoPlace) {
    Diagnostics d;
    Options o = getargs(d, std::vector<std::string>{"grelk", "-v", "g.y"});
    grelk::Run run;
    open_files(run, o);
    name_outputs(run, o);
    run.code->put("head\n");
    run.code->put("tail\n");
    run.verbose->put("report\n");
    // Two lines have been written, and outline has counted both.
    EXPECT_EQ(run.code->outline, 2);
    EXPECT_EQ(done(run, 0), 0);
    std::ifstream in("y.tab.c");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "head\ntail\n");
    EXPECT_TRUE(fs::exists("y.output"));
    EXPECT_EQ(files_in("tmp"), 0u);
    EXPECT_EQ(files_in("."), 4u);  // g.y, y.tab.c, y.output, tmp
}

// A build that keeps generated sources apart: -J -o writes the class, its value class and its
// token interface into the -o directory and nothing beside the grammar; javac compiles them.
TEST_F(ScratchDir, JavaOutputDirectoryHoldsTheClassAndItsCompanions) {
    std::ofstream("calc.y") << "%token NUM\n%%\ns : NUM { $$ = $1; } ;\n%%\n"
                               "int yylex() { return 0; }\nvoid yyerror(String s) { }\n";
    const fs::path gen = fs::path("target") / "gen" / "org" / "x";
    fs::create_directories(gen);
    std::vector<std::string> args = {
        "grelk", "-J", "-Jpackage=org.x", "-d", "-v", "-o", (gen / "Calc.java").string(), "calc.y"};
    // argv points into the strings of args, so args must not grow or go away while argv is in use.
    // The closing null follows the convention of main and is not part of the count passed on.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(run_program(static_cast<int>(args.size()), argv.data()), 0);
    EXPECT_EQ(files_in(gen), 4u);  // Calc.java, CalcVal.java, CalcTokens.java, Calc.output
    EXPECT_TRUE(fs::exists(gen / "CalcVal.java"));
    EXPECT_TRUE(fs::exists(gen / "CalcTokens.java"));
    EXPECT_TRUE(fs::exists(gen / "Calc.output"));
    // Counted before javac runs, since its classes directory would be one more entry.
    EXPECT_EQ(files_in("."), 4u);  // g.y, calc.y, tmp, target
    // The shell expands *.java, which takes in the three generated sources and leaves out
    // Calc.output.
    const std::string cmd =
        std::string(GRELK_JAVAC) + " -d classes " + (gen / "*.java").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // javac lays out its classes by package, so finding the file under org/x shows that -Jpackage
    // reached the generated source.
    EXPECT_TRUE(fs::exists("classes/org/x/Calc.class"));
}

}  // namespace
}  // namespace grelk
