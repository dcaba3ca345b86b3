// reader_signals_test.cpp: a run that waits for its grammar on the standard input and is
// interrupted or terminated exits with status 1 and leaves none of its files behind.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace grelk {
namespace {

namespace fs = std::filesystem;

std::size_t entries(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

// Starts the generator on "-" in a fresh directory (also its TMPDIR), waits until it has
// created its temporary files and is reading, sends `sig`, and returns the wait status.
int interrupted_run(int sig, const fs::path& dir) {
    int in[2];
    if (pipe(in) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        close(in[0]);
        close(in[1]);
        if (chdir(dir.c_str()) != 0) _exit(99);
        setenv("TMPDIR", dir.c_str(), 1);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl(GRELK_BINARY, "yacc", "-", static_cast<char*>(nullptr));
        _exit(98);
    }
    close(in[0]);
    // Some grammar text, but not all of it: the run goes on waiting for the rest.
    const char partial[] = "%token A\n%%\n";
    if (write(in[1], partial, sizeof partial - 1) < 0) ADD_FAILURE() << "write";
    for (int i = 0; i < 500 && entries(dir) < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(entries(dir), 2u);  // the action and text temporaries
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    close(in[1]);
    return status;
}

TEST(ReaderSignals, StdinRunEndsWithStatusOneAndNoFiles) {
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        const fs::path dir =
            fs::temp_directory_path() /
            ("grelk-signal-" + std::to_string(getpid()) + "-" + std::to_string(sig));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const int status = interrupted_run(sig, dir);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(entries(dir), 0u);
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace grelk
