// alloc_sweep_test.cpp: every allocation of a small run fails in turn. The run must end with
// the fatal "out of space" and status 2 and leave its directory and TMPDIR as they were, or,
// where the program gets along without the memory, finish with its usual outputs.
//
// This binary replaces the global operator new and delete. Each run happens in a child
// process that arms the failure and enters through run_program, as the program does.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "program.h"

namespace {

long fail_at = 0;         // the ordinal of the allocation that fails; 0: none fails
bool fail_after = false;  // the later allocations fail as well
long allocations = 0;     // counted once the failure is armed

void* allocate(std::size_t n) {
    if (fail_at != 0) {
        ++allocations;
        if (allocations == fail_at || (fail_after && allocations > fail_at)) return nullptr;
    }
    return std::malloc(n == 0 ? 1 : n);
}

}  // namespace

// These operators pair malloc with free themselves, which GCC cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

Files snapshot(const fs::path& dir) {
    Files files;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Outcome {
    int status = -1;
    std::string err;
    bool failed_one = false;  // the armed allocation was reached
    Files work, tmp;
};

// A scratch directory holding the grammar, earlier outputs, a TMPDIR and the child's stderr.
class Sweep {
public:
    Sweep(const std::string& grammar, const std::vector<std::string>& earlier) {
        root = fs::temp_directory_path() / ("grelk-alloc-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "work");
        fs::create_directories(root / "tmp");
        std::ofstream(root / "work" / "g.y") << grammar;
        for (const std::string& name : earlier)
            std::ofstream(root / "work" / name) << "an earlier run wrote this\n";
        initial = snapshot(root / "work");
    }
    ~Sweep() { fs::remove_all(root); }

    // Runs grelk with `args` in a child whose allocation number `at` fails (0: none).
    Outcome run(std::vector<std::string> args, long at, bool after) {
        Outcome o;
        const Files before = snapshot(root / "work");
        const pid_t pid = fork();
        if (pid == 0) child(args, at, after);
        int status = 0;
        waitpid(pid, &status, 0);
        o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        o.err = read_file(root / "err");
        o.failed_one = read_file(root / "reached") == "yes";
        o.work = snapshot(root / "work");
        o.tmp = snapshot(root / "tmp");
        restore(before);
        return o;
    }

    fs::path root;
    Files initial;  // the directory as every run finds it

private:
    [[noreturn]] void child(std::vector<std::string>& args, long at, bool after) {
        if (chdir((root / "work").c_str()) != 0) _exit(97);
        setenv("TMPDIR", (root / "tmp").c_str(), 1);
        std::FILE* err = std::freopen((root / "err").c_str(), "w", stderr);
        if (err == nullptr) _exit(98);
        std::setvbuf(stderr, nullptr, _IONBF, 0);  // as the program's own standard error
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string reached = (root / "reached").string();
        fail_after = after;
        allocations = 0;
        fail_at = at;
        // An exception that escapes ends the child as it would end the program.
        const int status = [&]() noexcept {
            return grelk::run_program(static_cast<int>(args.size()), argv.data());
        }();
        const bool hit = at != 0 && allocations >= at;
        fail_at = 0;
        std::ofstream(reached) << (hit ? "yes" : "no");
        _exit(status);
    }

    // Puts the directory back as it was before a run that wrote its outputs.
    void restore(const Files& before) {
        for (const auto& e : fs::directory_iterator(root / "work"))
            if (!before.contains(e.path().filename())) fs::remove(e.path());
        for (const auto& [name, text] : before)
            std::ofstream(root / "work" / name, std::ios::binary) << text;
    }
};

// A code block, a union and typed values, an action and trailing code: every temporary.
const char* const c_grammar = R"(%{
int count;
%}
%union { int n; }
%token <n> NUM
%type <n> e
%left '+'
%%
e : e '+' e { $$ = $1 + $3; ++count; }
  | NUM
  ;
%%
int yylex(void) { return 0; }
)";

// The Java form also writes the value class.
const char* const java_grammar = R"(%{
import java.io.*;
%}
%token NUM
%left '+'
%%
e : e '+' e { $$ = $1; }
  | NUM
  ;
%%
int yylex() { return 0; }
void yyerror(String s) {}
)";

void sweep(const std::vector<std::string>& args, const std::string& text,
           const std::vector<std::string>& earlier) {
    Sweep s(text, earlier);
    const Outcome clean = s.run(args, 0, false);
    ASSERT_EQ(clean.status, 0) << clean.err;
    ASSERT_TRUE(clean.tmp.empty());
    for (const bool after : {false, true}) {
        long at = 1;
        for (;; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at) + (after ? " and later" : ""));
            const Outcome o = s.run(args, at, after);
            EXPECT_TRUE(o.tmp.empty()) << "temporaries left";
            if (!o.failed_one) {
                EXPECT_EQ(o.status, 0) << o.err;
                break;
            }
            if (o.status == 0) {
                // a failure the program gets along without changes nothing
                EXPECT_EQ(o.err, "");
                EXPECT_EQ(o.work, clean.work);
            } else {
                EXPECT_EQ(o.status, 2);
                EXPECT_EQ(o.err, "grelk: f - out of space\n");
                EXPECT_EQ(o.work, s.initial) << "files changed";
            }
            if (testing::Test::HasFailure()) return;
        }
        EXPECT_GT(at, 100) << "the run allocates far less than expected";
    }
}

TEST(AllocationFailures, EachFailureOfACRunEndsItCleanly) {
    sweep({"grelk", "-d", "-v", "g.y"}, c_grammar, {"y.tab.c", "y.tab.h", "y.output"});
}

TEST(AllocationFailures, EachFailureOfAJavaRunEndsItCleanly) {
    sweep({"grelk", "-J", "-d", "-v", "g.y"}, java_grammar,
          {"Parser.java", "ParserVal.java", "ParserTokens.java", "y.output"});
}

}  // namespace
