// files_test.cpp: names of the temporary and output files, and the outputs of a failed run.

#include "run/run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "test_support.h"

namespace grelk {
namespace {

namespace fs = std::filesystem;

TEST(TempNames, DirectoryAndSlashRule) {
    EXPECT_EQ(temp_template(nullptr, 'a'), "/tmp/yacc.aXXXXXX");
    EXPECT_EQ(temp_template("/var/tmp/", 't'), "/var/tmp/yacc.tXXXXXX");
    EXPECT_EQ(temp_template("/var/tmp", 'u'), "/var/tmp/yacc.uXXXXXX");
    EXPECT_EQ(temp_template("", 'o'), "yacc.oXXXXXX");
}

struct Named {
    std::string output, code, defines, implement;
};

// The names after reading; `directives` stand for %J lines of the grammar.
Named names_for(const std::vector<std::string>& args,
                const std::vector<std::string>& directives = {}) {
    Diagnostics d;
    Options o = getargs(d, args);
    for (const std::string& text : directives) getJavaArg(o, text);
    grelk::Run run;
    create_file_names(run, o);
    return {run.output_file_name, run.code_file_name, run.defines_file_name, o.jimplement_name};
}

TEST(FileNames, FollowPrefixAndTarget) {
    const Named c = names_for({"grelk", "-b", "out", "-d", "-v", "-r", "g.y"});
    EXPECT_EQ(c.output, "out.tab.c");
    EXPECT_EQ(c.code, "out.code.c");
    EXPECT_EQ(c.defines, "out.tab.h");

    const Named plain = names_for({"grelk", "g.y"});
    EXPECT_EQ(plain.output, "y.tab.c");
    EXPECT_EQ(plain.code, "y.tab.c");
    EXPECT_EQ(plain.defines, "");

    const Named j = names_for({"grelk", "-J", "-d", "g.y"});
    EXPECT_EQ(j.output, "Parser.java");
    EXPECT_EQ(j.defines, "ParserTokens.java");
    EXPECT_EQ(j.implement, "ParserTokens");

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

extern "C" void host_handler(int) {}

TEST(SetSignals, TakesOnlyTheSignalsLeftAtTheirDefault) {
    // A program running the generator in-process (the fuzzer) keeps the handlers it has, and
    // a signal ignored at the start stays ignored.
    const int sigs[] = {SIGALRM, SIGUSR1, SIGUSR2, SIGXFSZ};
    struct sigaction saved[4];
    for (int i = 0; i < 4; ++i) sigaction(sigs[i], nullptr, &saved[i]);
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
    EXPECT_EQ(handler(SIGXFSZ), SIG_IGN);
    for (int i = 0; i < 4; ++i) sigaction(sigs[i], &saved[i], nullptr);
}

// A scratch directory that is the current directory and TMPDIR while the test runs.
class ScratchDir : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("grelk-files-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "tmp");
        old = fs::current_path();
        fs::current_path(dir);
        const char* t = std::getenv("TMPDIR");
        had_tmpdir = t != nullptr;
        if (had_tmpdir) old_tmpdir = t;
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        std::ofstream("g.y") << "%%\ns : ;\n";
    }
    void TearDown() override {
        fs::current_path(old);
        if (had_tmpdir) setenv("TMPDIR", old_tmpdir.c_str(), 1); else unsetenv("TMPDIR");
        fs::remove_all(dir);
    }
    std::size_t files_in(const fs::path& p) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(p), fs::directory_iterator{}));
    }
    fs::path dir, old;
    bool had_tmpdir = false;
    std::string old_tmpdir;
};

TEST_F(ScratchDir, FailedRunKeepsEarlierOutputsAndLeavesNoTemporaries) {
    std::ofstream("y.output") << "earlier report\n";
    Diagnostics d;
    Options o = getargs(d, std::vector<std::string>{"grelk", "-v", "-d", "g.y"});
    grelk::Run run;
    open_files(run, o);
    name_outputs(run, o);
    run.verbose->put("half a report");
    run.defines->put("#define A 257\n");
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
    EXPECT_EQ(run.code->outline, 2);
    EXPECT_EQ(done(run, 0), 0);
    std::ifstream in("y.tab.c");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "head\ntail\n");
    EXPECT_TRUE(fs::exists("y.output"));
    EXPECT_EQ(files_in("tmp"), 0u);
    EXPECT_EQ(files_in("."), 4u);  // g.y, y.tab.c, y.output, tmp
}

}  // namespace
}  // namespace grelk
