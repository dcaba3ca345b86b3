// files.cpp: naming, opening, copying and removing the files of a run, and the signal handler.
//
// note [pending outputs]
//
// An output file (y.tab.c, y.tab.h, y.output, y.code.c, the Java files) is created under a
// temporary name in the directory of its final name, with an exclusive create, and renamed to
// its final name by `done` only after every output has been flushed and closed without error.
// A run that fails, or a signal, removes the temporary names instead, so the files of an
// earlier run stay exactly as they were. The signal handler cannot use the heap or stdio: the
// names it must remove are kept in fixed arrays (`cleanup_names`) as well.
//
// note [names decided after reading]
//
// A %J directive in the declarations can switch the target to Java and name the class, its
// package and the interfaces it implements, so the names of the definitions, output and code
// files, and the banner that opens the code file, are decided only when reading is over.
// Until then the reader writes nothing but temporaries and the report; the #ident lines that
// head the output file wait in the packed grammar. Only the report is opened before reading:
// its name follows the command line alone, and an unwritable report ends the run before the
// grammar is read. With -o the report is named after the -o file whatever the target, and with
// -J -o the class is named after the file once reading has told whether the target is Java.
//
// note [signals]
//
// Every signal that would end the run from outside (an interrupt, a termination, a hang-up, a
// closed pipe on the standard error, a CPU time limit, the real-time signals, ...) runs
// `onintr`, which removes the names in `cleanup_names` and ends the run with status 1. A
// signal that was ignored when the run began stays ignored, and one that a program running
// the generator in-process already handles keeps its handler (the fuzzer's alarm). SIGXFSZ is
// ignored instead: a write past the file size limit then fails, and the run ends with the
// fatal "cannot write" naming the file, like any other failed write.
//
// The handler must never see a file that is not recorded or a record half written: the
// ending signals are held back (`SignalsHeld`) from the creation of a file until its name is
// in `cleanup_names`, while a file and its record are removed, and while the outputs are
// renamed into place, so that a signal at any moment leaves the outputs all old or all new.
// A signal held back during the renames is delivered after the last of them; the handler then
// finds nothing left to remove and ends the run with status 1.

#include "run/run.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grelk {

namespace {

constexpr int max_cleanup = 16;
constexpr std::size_t cleanup_name_size = 4096;  // bytes, the terminating zero included
char cleanup_names[max_cleanup][cleanup_name_size];

constexpr std::size_t stream_buffer = 1 << 16;  // bytes of stdio buffer per output file

// Registers a name for removal by the signal handler; returns its slot or -1.
int remember_for_cleanup(const std::string& name) {
    if (name.size() >= cleanup_name_size) return -1;
    for (int i = 0; i < max_cleanup; ++i) {
        if (cleanup_names[i][0] == '\0') {
            std::memcpy(cleanup_names[i], name.c_str(), name.size() + 1);
            return i;
        }
    }
    return -1;
}

void forget_for_cleanup(const std::string& name) {
    for (auto& slot : cleanup_names)
        if (slot[0] != '\0' && name == slot) slot[0] = '\0';
}

extern "C" void onintr(int) {
    for (auto& slot : cleanup_names)
        if (slot[0] != '\0') unlink(slot);
    _exit(1);
}

// The signals whose default action would end the run from outside; see note [signals].
// The faults of the program itself (SIGSEGV, SIGABRT, ...) keep their default action.
constexpr int ending_signals[] = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM,
    SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// The ending signals and the real-time ones, which also end a process by default.
sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : ending_signals) sigaddset(&set, sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
    return set;
}

// Whether `sig` still has its default action: neither ignored nor handled by the program
// that runs the generator.
bool at_default(int sig) {
    struct sigaction was {};
    return sigaction(sig, nullptr, &was) == 0 && (was.sa_flags & SA_SIGINFO) == 0 &&
           was.sa_handler == SIG_DFL;
}

// Holds back the ending signals while it lives; one that arrives meanwhile is delivered when
// it ends. See note [signals].
class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t set = ending_set();
        sigprocmask(SIG_BLOCK, &set, &was);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &was, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t was;
};

// Removes a file recorded for cleanup and its record, as one step for the handler.
void remove_recorded(const std::string& name) {
    const SignalsHeld held;
    unlink(name.c_str());
    forget_for_cleanup(name);
}

// Creates a unique file from `name`, a template ending in six X characters that becomes the
// name, and opens it. The file is recorded for cleanup before a signal can end the run.
std::FILE* create_unique(std::string& name, const char* mode) {
    int fd;
    {
        const SignalsHeld held;
        fd = mkstemp(name.data());
        if (fd < 0) return nullptr;
        if (remember_for_cleanup(name) < 0) {
            close(fd);
            unlink(name.c_str());
            return nullptr;
        }
    }
    std::FILE* fp = fdopen(fd, mode);
    if (fp == nullptr) {
        close(fd);
        remove_recorded(name);
    }
    return fp;
}

void open_temp(Run& run, TempFile& temp, char kind) {
    temp.name = temp_template(run.temp_dir.c_str(), kind);
    const std::string shown = temp.name;
    temp.fp = create_unique(temp.name, "w+");
    if (temp.fp == nullptr) open_error(run.diag, shown);
}

void remove_temp(TempFile& temp) {
    if (temp.fp == nullptr) return;
    std::fclose(temp.fp);
    temp.fp = nullptr;
    remove_recorded(temp.name);
}

// The permission bits a newly created file would get, or those of the file it replaces.
mode_t final_mode(const std::string& name) {
    struct stat st;
    if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Closes an output and removes its temporary: the run then never moves it into place.
void drop_output(Writer& w) {
    if (w.fp != nullptr) std::fclose(w.fp);
    w.fp = nullptr;
    if (!w.temp_name.empty()) {
        remove_recorded(w.temp_name);
        w.temp_name.clear();
    }
}

void discard_outputs(Run& run) {
    for (Writer& w : run.writers) drop_output(w);
}

// Closes every output, checking each write, then moves them all into place as one step: a
// signal during the renames waits for the last of them, so the outputs are all old or all new.
void commit_outputs(Run& run) {
    for (Writer& w : run.writers) {
        if (w.fp == nullptr || w.temp_name.empty()) continue;
        bool ok = std::fflush(w.fp) == 0 && !std::ferror(w.fp);
        ok = fchmod(fileno(w.fp), final_mode(w.name)) == 0 && ok;
        ok = std::fclose(w.fp) == 0 && ok;
        w.fp = nullptr;
        if (!ok) write_error(run.diag, w.name);
    }
    const SignalsHeld held;
    for (Writer& w : run.writers) {
        if (w.temp_name.empty()) continue;
        if (std::rename(w.temp_name.c_str(), w.name.c_str()) != 0) write_error(run.diag, w.name);
        forget_for_cleanup(w.temp_name);
        w.temp_name.clear();
    }
}

}  // namespace

std::string temp_template(const char* tmpdir, char kind) {
    std::string name = tmpdir != nullptr ? tmpdir : "/tmp";
    if (!name.empty() && name.back() != '/') name += '/';
    name += "yacc.";
    name += kind;
    name += "XXXXXX";
    return name;
}

// see note [signals]
void set_signals() {
    struct sigaction handled {};
    handled.sa_handler = onintr;
    handled.sa_mask = ending_set();  // the handler is never interrupted by a second signal
    const sigset_t all = ending_set();
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&all, sig) == 1 && at_default(sig)) sigaction(sig, &handled, nullptr);
    // a write past the file size limit fails, and says so
    if (at_default(SIGXFSZ)) std::signal(SIGXFSZ, SIG_IGN);
}

std::string beside_output(const Options& o, std::string_view suffix) {
    if (o.output_file_name.empty()) return o.file_prefix + std::string(suffix);
    std::string_view stem = o.output_file_name;
    for (std::string_view ending : {".c", ".java"}) {
        if (stem.size() > ending.size() && stem.ends_with(ending)) {
            stem.remove_suffix(ending.size());
            break;
        }
    }
    return std::string(stem) + std::string(suffix);
}

void create_file_names(Run& run, const Options& o) {
    const bool named = !o.output_file_name.empty();
    // -J -o DIR/Name.java: the companion files of the class go to DIR
    if (o.jflag && named)
        run.java_dir = o.output_file_name.substr(0, o.output_file_name.rfind('/') + 1);
    if (o.dflag) {
        if (o.jflag) {
            run.defines_file_name = run.java_dir + o.jclass_name + "Tokens.java";
        } else {
            run.defines_file_name = !o.defines_file_name.empty()
                                        ? o.defines_file_name
                                        : beside_output(o, named ? ".h" : ".tab.h");
        }
    }
    if (named)
        run.output_file_name = o.output_file_name;
    else
        run.output_file_name = o.jflag ? o.jclass_name + ".java" : o.file_prefix + ".tab.c";
    run.code_file_name = o.rflag ? beside_output(o, ".code.c") : run.output_file_name;
}

Writer* open_output(Run& run, const std::string& name) {
    struct stat st;
    if (stat(name.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || access(name.c_str(), W_OK) != 0))
        open_error(run.diag, name);
    const std::size_t slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // Everything the writer holds is allocated before the file exists: once it is created,
    // nothing can fail before `done` finds it among the writers.
    Writer& w = run.writers.emplace_back();
    w.name = name;
    w.temp_name = dir + "." + base + ".XXXXXX";
    w.fp = create_unique(w.temp_name, "w");
    if (w.fp == nullptr) {
        run.writers.pop_back();
        open_error(run.diag, name);
    }
    std::setvbuf(w.fp, nullptr, _IOFBF, stream_buffer);
    return &w;
}

// see note [names decided after reading]
void open_files(Run& run, const Options& o) {
    const char* tmpdir = std::getenv("TMPDIR");
    run.temp_dir = tmpdir != nullptr ? tmpdir : "/tmp";
    if (!o.use_stdin) {
        run.input_file = std::fopen(o.input_file_name.c_str(), "r");
        if (run.input_file == nullptr) open_error(run.diag, o.input_file_name);
    } else {
        run.input_file = stdin;
    }
    open_temp(run, run.action_file, 'a');
    open_temp(run, run.text_file, 't');
    if (o.vflag) {
        run.verbose_file_name = beside_output(o, ".output");
        run.verbose = open_output(run, run.verbose_file_name);
    }
    if (o.dflag) open_temp(run, run.union_file, 'u');
}

void name_outputs(Run& run, const Options& o) {
    create_file_names(run, o);
    // The grammar may ask for the report or rename it (%verbose, %output, %file-prefix); the
    // report opened before reading then gives way to the one the completed options name.
    if (o.vflag && beside_output(o, ".output") != run.verbose_file_name) {
        if (run.verbose != nullptr) drop_output(*run.verbose);
        run.verbose_file_name = beside_output(o, ".output");
        run.verbose = open_output(run, run.verbose_file_name);
    }
    // the order in which a missing directory is reported: report, definitions, code, output
    if (o.dflag) run.defines = open_output(run, run.defines_file_name);
    if (o.rflag) run.code = open_output(run, run.code_file_name);
    run.output = open_output(run, run.output_file_name);
    if (!o.rflag) run.code = run.output;
}

int done(Run& run, int status) {
    remove_temp(run.action_file);
    remove_temp(run.text_file);
    remove_temp(run.union_file);
    if (status == 0) {
        try {
            commit_outputs(run);
        } catch (const RunEnd& end) {
            status = end.status;
        }
    }
    if (status != 0) discard_outputs(run);
    if (run.input_file != nullptr && run.input_file != stdin) std::fclose(run.input_file);
    run.input_file = nullptr;
    return status;
}

}  // namespace grelk
