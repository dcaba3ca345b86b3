// fuzz_grammar.cpp: runs one whole generator run in-process on arbitrary bytes.
//
// note [fuzz input]
//
// The first two bytes choose the command line, the rest is the grammar file:
//
//   byte 0   bit 0 -d, 1 -l, 2 -r, 3 -t, 4 -v, 5 -J, 6..7 the grammar file's name (see
//            `grammar_names`, some of which need escaping in line directives)
//   byte 1   with -J: bit 0 class=, 1 package=, 2 extends=, 3 implements=, 4 semantic=,
//            5 norun and noconstruct, 6 nodebug and final, 7 stack= and throws=;
//            without -J: bit 0 -x, 1 -g, 7 -b with a prefix
//
// The run enters through run_program, as the program does, so the fuzzer always drives the
// same phases as the program; its standard error stream is captured for the checks.
// A run happens in a scratch directory that is both the current directory and TMPDIR. Every
// run must end with status 0, or with 1 or 2 and a message of the house format; afterwards
// no temporary or pending output of ours may remain, and a failed run may leave no file at
// all. A broken expectation aborts, which the fuzzer reports as a crash.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "program.h"

namespace {

namespace fs = std::filesystem;

const char* const grammar_names[] = {"g.y", "we\"ird.y", "back\\slash.y", "new\nline.y"};

// The scratch tree: root/up/work. `work` is the current directory and TMPDIR; `root` and
// `up` catch output names that climb out of it (a Java class name may hold "../").
struct Scratch {
    fs::path root, up, work;
};

// The root's name for the removal at exit, which runs after static objects are gone.
char scratch_root[4096];

void remove_scratch() {
    std::error_code ec;
    fs::remove_all(scratch_root, ec);
}

const Scratch& scratch() {
    static const Scratch s = [] {
        const char* base = std::getenv("GRELK_FUZZ_SCRATCH");
        std::string tmpl = std::string(base != nullptr ? base : "/tmp") + "/grelk-fuzz-XXXXXX";
        if (tmpl.size() >= sizeof scratch_root) {
            std::fprintf(stderr, "fuzz: scratch name too long\n");
            std::abort();
        }
        std::memcpy(scratch_root, tmpl.c_str(), tmpl.size() + 1);
        if (mkdtemp(scratch_root) == nullptr) {
            std::perror("fuzz: mkdtemp");
            std::abort();
        }
        std::atexit(remove_scratch);
        Scratch made;
        made.root = scratch_root;
        made.up = made.root / "up";
        made.work = made.up / "work";
        fs::create_directories(made.work);
        if (chdir(made.work.c_str()) != 0 || setenv("TMPDIR", made.work.c_str(), 1) != 0) {
            std::perror("fuzz: scratch");
            std::abort();
        }
        return made;
    }();
    return s;
}

[[noreturn]] void broken(const std::string& what, const std::string& err) {
    std::fprintf(stderr, "fuzz: %s\n--- messages of the run ---\n%s---\n", what.c_str(),
                 err.c_str());
    std::abort();
}

std::vector<std::string> command_line(uint8_t flags, uint8_t java, const char* grammar) {
    std::vector<std::string> args = {"grelk"};
    const char* letters = "dlrtv";
    for (int bit = 0; bit < 5; ++bit)
        if (flags & (1u << bit)) args.push_back(std::string("-") + letters[bit]);
    if (flags & 0x20) {
        args.push_back("-J");
        const char* const sub[][2] = {
            {"-Jclass=Calc", nullptr},      {"-Jpackage=p.q", nullptr},
            {"-Jextends=Base", nullptr},    {"-Jimplements=Runnable", nullptr},
            {"-Jsemantic=Object", nullptr}, {"-Jnorun", "-Jnoconstruct"},
            {"-Jnodebug", "-Jfinal"},       {"-Jstack=20", "-Jthrows=java.io.IOException"},
        };
        for (int bit = 0; bit < 8; ++bit) {
            if (!(java & (1u << bit))) continue;
            for (const char* s : sub[bit])
                if (s != nullptr) args.push_back(s);
        }
    } else {
        if (java & 0x01) args.push_back("-x");
        if (java & 0x02) args.push_back("-g");
        if (java & 0x80) args.push_back("-bout");
    }
    args.push_back(grammar);
    return args;
}

// Every entry of `dir`, sorted.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool unique_suffix(const std::string& name, std::size_t at) {
    if (name.size() != at + 6) return false;
    for (std::size_t i = at; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// A temporary ("yacc." kind letter, six unique characters) or a pending output (".", the
// final name, ".", six unique characters). Output names made from a Java class name may
// look similar but always end in ".java".
bool ours_left(const std::string& name) {
    if (name.rfind("yacc.", 0) == 0 && name.size() == 12 &&
        std::strchr("atuo", name[5]) != nullptr && unique_suffix(name, 6))
        return true;
    const std::size_t dot = name.rfind('.');
    return name.size() > 1 && name[0] == '.' && dot != std::string::npos && dot > 0 &&
           unique_suffix(name, dot + 1);
}

// The severity letter of the message that ended the run: the first line of `err` that begins
// with the program's name and "e - " or "f - " (0 when there is none). Only the first counts:
// the position report after it echoes grammar text, which may look like a message itself.
char ending_severity(const std::string& err) {
    for (std::size_t at = 0; at < err.size();) {
        for (const char c : {'e', 'f'})
            if (err.compare(at, 11, std::string("grelk: ") + c + " - ") == 0) return c;
        const std::size_t end = err.find('\n', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return 0;
}

// Checks the ending of one run and empties the scratch tree for the next.
void check_and_clean(int status, const std::string& err, const std::string& grammar) {
    const Scratch& s = scratch();
    const char severity = ending_severity(err);
    const bool error = severity == 'e';
    const bool fatal = severity == 'f';
    if (status == 0 && (error || fatal)) broken("status 0 after an error message", err);
    if (status == 1 && (!error || fatal)) broken("status 1 without just an error message", err);
    if (status == 2 && (error || !fatal)) broken("status 2 without just a fatal message", err);
    if (status < 0 || status > 2) broken("exit status " + std::to_string(status), err);
    for (const std::string& name : entries(s.work)) {
        if (ours_left(name)) broken("left behind: " + name, err);
        if (status != 0 && name != grammar) broken("a failed run wrote " + name, err);
    }
    if (entries(s.root) != std::vector<std::string>{"up"} ||
        entries(s.up) != std::vector<std::string>{"work"})
        broken("a file was written outside the working directory", err);
    for (const std::string& name : entries(s.work)) fs::remove_all(s.work / name);
}

// A Java directive names the output files after its class, which may hold a path; the fuzzer
// learns the scratch paths of its workers from compared strings and would write into other
// directories. Inputs with a slash on a directive's line are not run.
bool may_write_elsewhere(const uint8_t* text, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if ((text[i] != '%' && text[i] != '\\') || (text[i + 1] != 'J' && text[i + 1] != 'j'))
            continue;
        for (std::size_t k = i + 2; k < size && text[k] != '\n'; ++k)
            if (text[k] == '/') return true;
    }
    return false;
}

// A token value is the index of the tables and name tables that hold it, so a grammar that
// declares a value of millions needs gigabytes, which the sanitizers' allocator reports as a
// crash where the program itself ends with "out of space". Inputs with a number of seven
// digits or more are not run.
bool needs_gigabytes(const uint8_t* text, std::size_t size) {
    std::size_t digits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        digits = text[i] >= '0' && text[i] <= '9' ? digits + 1 : 0;
        if (digits >= 7) return true;
    }
    return false;
}

// Runs the program with its standard error stream in memory; returns the exit status. Only
// the stream is swapped: the sanitizers and the fuzzer still report on descriptor 2.
int run_program(std::vector<std::string> args, std::string& err) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    char* buf = nullptr;
    std::size_t size = 0;
    std::FILE* capture = open_memstream(&buf, &size);
    if (capture == nullptr) {
        std::perror("fuzz: capturing the messages");
        std::abort();
    }
    std::FILE* const saved = stderr;
    stderr = capture;
    const int status = grelk::run_program(static_cast<int>(args.size()), argv.data());
    stderr = saved;
    std::fclose(capture);
    err.assign(buf, size);
    std::free(buf);
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Scratch& s = scratch();
    const uint8_t flags = size > 0 ? data[0] : 0;
    const uint8_t java = size > 1 ? data[1] : 0;
    const std::size_t skip = size < 2 ? size : 2;
    const char* grammar = grammar_names[(flags >> 6) & 3];
    if (may_write_elsewhere(data + skip, size - skip)) return -1;  // kept out of the corpus
    if (needs_gigabytes(data + skip, size - skip)) return -1;
    {
        std::FILE* g = std::fopen((s.work / grammar).c_str(), "wb");
        if (g == nullptr || std::fwrite(data + skip, 1, size - skip, g) != size - skip ||
            std::fclose(g) != 0) {
            std::perror("fuzz: grammar file");
            std::abort();
        }
    }
    std::string err;
    const int status = run_program(command_line(flags, java, grammar), err);
    check_and_clean(status, err, grammar);
    return 0;
}
