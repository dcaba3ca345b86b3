// files.cpp: naming, opening, copying and removing the files of a run, and the signal handler.
//
// note [pending outputs]
//
// An output file (y.tab.c, y.tab.h, y.output, y.code.c, y.dot, the Java files) is created under
// a temporary name in the directory of its final name, with an exclusive create, and renamed to
// its final name by `done` only after every output has been flushed and closed without error
// (note [all or nothing]). A run that fails, or a signal, removes the temporary names instead,
// so the files of an earlier run stay exactly as they were. The signal handler cannot use the
// heap or stdio: the names it must remove are kept in fixed arrays (`cleanup_names`) as well.
//
// No output may be the grammar: an output whose name leads to the grammar's file (the same
// name, a hard link, a symbolic link, the standard output sent to it) is a fatal error before
// anything is written. The names the command line fixes are checked before reading, those a
// directive may change when the output is opened, after reading.
//
// note [outputs in place]
//
// An output name that already names something other than a regular file or a directory (a
// terminal, a device, a FIFO, a socket) is written in place, without a temporary, so that the
// text reaches whatever reads from it and no regular file is ever renamed over it. A socket
// that cannot be opened is the standard output or error (through /proc/self/fd or /dev/stdout)
// or one that a program listens on, which gets a connection. `-o -` writes the parser to the
// standard output the same way. Such an output has no earlier text to keep: it receives the
// text as it is written, so a run that fails after opening it may have written part of it.
//
// A symbolic link is followed to the file it leads to, which the temporary is created beside
// and renamed over: the link stays a link, and a link to a missing file creates that file.
//
// note [all or nothing]
//
// `done` moves the outputs into place in three steps, with the ending signals held: every file
// that an output replaces moves aside to a backup name beside it, every temporary takes its
// final name, and the backups are removed. A rename that fails in the first two steps ends the
// run with the fatal "cannot rename" after every step already taken is undone (the backups
// go back, the new files that replaced nothing are removed), so the outputs are all old or all
// new. The backup names are created, exclusively like the temporaries, before the first
// rename: once the renames begin, nothing allocates.
//
// A temporary (or a backup) that cannot be removed is said on the standard error and makes the
// status 2. The temporaries are removed before the outputs are committed, so that a run with
// that status keeps the earlier outputs; a backup that stays after the commit is the one case
// of status 2 with new outputs in place, and the message names it.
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
#include <new>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace grelk {

namespace {

// every temporary, and a pending output and its backup for each output file
constexpr int max_cleanup = 32;
constexpr std::size_t cleanup_name_size = 4096;  // bytes, the terminating zero included
char cleanup_names[max_cleanup][cleanup_name_size];

constexpr std::size_t stream_buffer = 1 << 16;  // bytes of stdio buffer per output file
constexpr int max_link_hops = 40;               // links followed from an output's name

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

// Removes a file recorded for cleanup and its record, as one step for the handler. Returns
// false when the file is still there.
bool remove_recorded(const std::string& name) {
    const SignalsHeld held;
    const bool removed = unlink(name.c_str()) == 0 || errno == ENOENT;
    forget_for_cleanup(name);
    return removed;
}

// Creates a unique file from `name`, a template ending in six X characters that becomes the
// name, and returns its descriptor, or -1. The file is recorded for cleanup before a signal
// can end the run.
int create_recorded(std::string& name) {
    const SignalsHeld held;
    const int fd = mkstemp(name.data());
    if (fd >= 0 && remember_for_cleanup(name) < 0) {
        close(fd);
        unlink(name.c_str());
        return -1;
    }
    return fd;
}

// create_recorded, opened as a stream.
std::FILE* create_unique(std::string& name, const char* mode) {
    const int fd = create_recorded(name);
    if (fd < 0) return nullptr;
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

// Returns false, having said so, when the file stays.
bool remove_temp(Run& run, TempFile& temp) {
    if (temp.fp == nullptr) return true;
    std::fclose(temp.fp);
    temp.fp = nullptr;
    if (remove_recorded(temp.name)) return true;
    remove_error(run.diag, temp.name);
    return false;
}

// The permission bits a newly created file would get, or those of the file it replaces.
mode_t final_mode(const std::string& name) {
    struct stat st;
    if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The directory part of a path, with its slash; empty for a name in the current directory.
std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A unique name beside `path` for a file that will take or leave that name: "." before the
// last component, six X characters after it, for create_recorded.
std::string beside_template(const std::string& path) {
    const std::string dir = directory_of(path);
    return dir + "." + path.substr(dir.size()) + ".XXXXXX";
}

// Where `name` leads through symbolic links: itself when it is none, else the file the last
// link names, which need not exist. Empty after too many links (a loop).
std::string link_target(const std::string& name) {
    std::string path = name;
    for (int hop = 0; hop <= max_link_hops; ++hop) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        if (hop == max_link_hops) break;
        std::string to(256, '\0');
        ssize_t n;
        while ((n = readlink(path.c_str(), to.data(), to.size())) ==
               static_cast<ssize_t>(to.size()))
            to.resize(2 * to.size());
        if (n <= 0) return path;
        to.resize(static_cast<std::size_t>(n));
        path = to[0] == '/' ? to : directory_of(path).append(to);
    }
    return "";
}

// The file an output's name stands for ("-": the standard output), through its links; false
// when there is none.
bool stat_output(const std::string& name, struct stat& st) {
    return name == "-" ? fstat(STDOUT_FILENO, &st) == 0 : stat(name.c_str(), &st) == 0;
}

void refuse_replacing_grammar(const Run& run, const std::string& name, const struct stat& st) {
    const std::optional<GrammarFile>& g = run.grammar_file;
    if (g && st.st_dev == g->dev && st.st_ino == g->ino) replaces_grammar(run.diag, name, g->name);
}

// The standard output or error when it is the socket `st`, else a connection to the socket
// named `name`; -1 when neither works. See note [outputs in place].
int socket_in_place(const std::string& name, const struct stat& st) {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat was;
        if (fstat(fd, &was) == 0 && was.st_dev == st.st_dev && was.st_ino == st.st_ino)
            return dup(fd);
    }
    sockaddr_un address{};
    if (name.size() >= sizeof address.sun_path) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

// An output written in place, as it is produced; see note [outputs in place].
Writer* open_in_place(Run& run, const std::string& name, const struct stat& st) {
    Writer& w = run.writers.emplace_back();
    w.name = name;
    int fd = name == "-" ? dup(STDOUT_FILENO) : open(name.c_str(), O_WRONLY | O_NOCTTY);
    if (fd < 0 && name != "-" && S_ISSOCK(st.st_mode)) fd = socket_in_place(name, st);
    w.fp = fd < 0 ? nullptr : fdopen(fd, "w");
    if (w.fp == nullptr) {
        if (fd >= 0) close(fd);
        run.writers.pop_back();
        open_error(run.diag, name);
    }
    std::setvbuf(w.fp, nullptr, _IOFBF, stream_buffer);
    return &w;
}

// Closes an output and removes it if it is pending, saying so if it stays: the run then never
// moves it into place.
void drop_output(Run& run, Writer& w) {
    if (w.fp != nullptr) std::fclose(w.fp);
    w.fp = nullptr;
    if (!w.temp_name.empty()) {
        if (!remove_recorded(w.temp_name)) remove_error(run.diag, w.temp_name);
        w.temp_name.clear();
    }
}

// Closes every output and removes the pending ones, saying which of them stay.
void discard_outputs(Run& run) {
    for (Writer& w : run.writers) drop_output(run, w);
}

// Closes every output, checking each write; fatal "cannot write" for the first that failed.
void close_outputs(Run& run) {
    for (Writer& w : run.writers) {
        if (w.fp == nullptr) continue;
        bool ok = std::fflush(w.fp) == 0 && !std::ferror(w.fp);
        if (!w.temp_name.empty()) ok = fchmod(fileno(w.fp), final_mode(w.target)) == 0 && ok;
        ok = std::fclose(w.fp) == 0 && ok;
        w.fp = nullptr;
        if (!ok) write_error(run.diag, w.name);
    }
}

// One pending output on its way into place; see note [all or nothing].
struct Placing {
    Writer* w = nullptr;
    std::string backup;   // the name the file it replaces waits under; empty: none
    bool aside = false;   // the replaced file is under the backup name
    bool placed = false;  // the temporary has the final name
};

// Undoes the steps taken so far, in reverse, saying what could not be undone.
void put_back(const Run& run, std::vector<Placing>& moves) {
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        const std::string& target = m->w->target;
        if (m->placed && !m->aside && unlink(target.c_str()) != 0) remove_error(run.diag, target);
        if (m->aside) {
            if (std::rename(m->backup.c_str(), target.c_str()) == 0)
                forget_for_cleanup(m->backup);
            else
                rename_error(run.diag, m->backup, target);
        } else if (!m->backup.empty()) {
            remove_recorded(m->backup);  // its placeholder
        }
        m->backup.clear();
    }
}

// The backup names, created empty, for every output that replaces a file.
std::vector<Placing> prepare_moves(Run& run) {
    std::vector<Placing> moves;
    for (Writer& w : run.writers)
        if (!w.temp_name.empty()) moves.push_back(Placing{&w, {}, false, false});
    try {
        for (Placing& m : moves) {
            struct stat st;
            if (lstat(m.w->target.c_str(), &st) != 0) continue;
            m.backup = beside_template(m.w->target);
            const int fd = create_recorded(m.backup);
            if (fd < 0) {
                m.backup.clear();
                open_error(run.diag, m.w->name);
            }
            close(fd);
        }
    } catch (...) {
        put_back(run, moves);
        throw;
    }
    return moves;
}

// Moves the pending outputs into place, all or none; see note [all or nothing]. Returns
// false, having said so, when a backup stays after the outputs are in place.
bool commit_outputs(Run& run) {
    close_outputs(run);
    const SignalsHeld held;
    std::vector<Placing> moves = prepare_moves(run);
    for (Placing& m : moves) {
        if (m.backup.empty()) continue;
        if (std::rename(m.w->target.c_str(), m.backup.c_str()) != 0) {
            rename_error(run.diag, m.w->target, m.backup);
            put_back(run, moves);
            throw RunEnd{2};
        }
        m.aside = true;
    }
    for (Placing& m : moves) {
        if (std::rename(m.w->temp_name.c_str(), m.w->target.c_str()) != 0) {
            rename_error(run.diag, m.w->temp_name, m.w->target);
            put_back(run, moves);
            throw RunEnd{2};
        }
        m.placed = true;
        forget_for_cleanup(m.w->temp_name);
        m.w->temp_name.clear();
    }
    bool removed = true;
    for (Placing& m : moves) {
        if (!m.backup.empty() && !remove_recorded(m.backup)) {
            remove_error(run.diag, m.backup);
            removed = false;
        }
    }
    return removed;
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

namespace {

// The stem the outputs beside the -o file share: the -o name without its ".c" (or ".java")
// ending, and with `untab` also without a ".tab" just before that ending (awkgram.tab.c:
// awkgram), unless nothing but a directory would be left.
std::string output_stem(const Options& o, bool untab) {
    std::string_view stem = o.output_file_name;
    for (std::string_view ending : {".c", ".java"}) {
        if (stem.size() > ending.size() && stem.ends_with(ending)) {
            stem.remove_suffix(ending.size());
            constexpr std::string_view tab = ".tab";
            if (untab && stem.ends_with(tab) && stem.size() > tab.size() &&
                stem[stem.size() - tab.size() - 1] != '/')
                stem.remove_suffix(tab.size());
            break;
        }
    }
    return std::string(stem);
}

}  // namespace

std::string beside_output(const Options& o, std::string_view suffix) {
    if (o.output_file_name.empty() || o.output_file_name == "-")
        return o.file_prefix + std::string(suffix);
    return output_stem(o, false) + std::string(suffix);
}

std::string report_beside_output(const Options& o, std::string_view suffix) {
    if (o.output_file_name.empty() || o.output_file_name == "-")
        return o.file_prefix + std::string(suffix);
    return output_stem(o, true) + std::string(suffix);
}

namespace {

// The outputs that the command line names whatever the grammar's directives say: the -o file,
// the code file of -r (which the Java target refuses) and the graph. The report is checked
// as it is opened, before reading too.
std::vector<std::string> fixed_output_names(const Options& o) {
    std::vector<std::string> names;
    if (!o.output_file_name.empty()) names.push_back(o.output_file_name);
    if (o.rflag) names.push_back(beside_output(o, ".code.c"));
    if (o.gflag) names.push_back(report_beside_output(o, ".dot"));
    return names;
}

}  // namespace

void create_file_names(Run& run, const Options& o) {
    const bool named = !o.output_file_name.empty() && o.output_file_name != "-";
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
    if (!o.output_file_name.empty())  // "-" included
        run.output_file_name = o.output_file_name;
    else
        run.output_file_name = o.jflag ? o.jclass_name + ".java" : o.file_prefix + ".tab.c";
    run.code_file_name = o.rflag ? beside_output(o, ".code.c") : run.output_file_name;
}

// see note [pending outputs] and note [outputs in place]
Writer* open_output(Run& run, const std::string& name) {
    struct stat st;
    const bool exists = stat_output(name, st);
    if (exists) refuse_replacing_grammar(run, name, st);
    if (name == "-" || (exists && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)))
        return open_in_place(run, name, st);
    if (exists && (S_ISDIR(st.st_mode) || access(name.c_str(), W_OK) != 0))
        open_error(run.diag, name);
    // Everything the writer holds is allocated before the file exists: once it is created,
    // nothing can fail before `done` finds it among the writers.
    Writer& w = run.writers.emplace_back();
    w.name = name;
    w.target = link_target(name);
    if (w.target.empty()) {
        run.writers.pop_back();
        open_error(run.diag, name);
    }
    w.temp_name = beside_template(w.target);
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
    struct stat st;
    if (fstat(fileno(run.input_file), &st) == 0 && S_ISREG(st.st_mode))
        run.grammar_file = GrammarFile{st.st_dev, st.st_ino, o.use_stdin ? "-" : o.input_file_name};
    for (const std::string& name : fixed_output_names(o))
        if (stat_output(name, st)) refuse_replacing_grammar(run, name, st);
    open_temp(run, run.action_file, 'a');
    open_temp(run, run.text_file, 't');
    if (o.vflag) {
        run.verbose_file_name = report_beside_output(o, ".output");
        run.verbose = open_output(run, run.verbose_file_name);
    }
    run.explaining = o.xflag;
}

void name_outputs(Run& run, const Options& o) {
    create_file_names(run, o);
    // The grammar may ask for the report or rename it (%verbose, %output, %file-prefix); the
    // report opened before reading then gives way to the one the completed options name.
    if (o.vflag && report_beside_output(o, ".output") != run.verbose_file_name) {
        if (run.verbose != nullptr) drop_output(run, *run.verbose);
        run.verbose_file_name = report_beside_output(o, ".output");
        run.verbose = open_output(run, run.verbose_file_name);
    }
    // the order in which a missing directory is reported: report, definitions, code, output
    if (o.dflag) run.defines = open_output(run, run.defines_file_name);
    if (o.rflag) run.code = open_output(run, run.code_file_name);
    run.output = open_output(run, run.output_file_name);
    if (!o.rflag) run.code = run.output;
}

int done(Run& run, int status) {
    bool removed = remove_temp(run, run.action_file);
    removed = remove_temp(run, run.text_file) && removed;
    if (!removed && status == 0) status = 2;
    try {
        if (status == 0 && run.explaining &&
            (std::fflush(run.diag.err) != 0 || std::ferror(run.diag.err)))
            explain_write_error(run.diag);
        if (status == 0 && !commit_outputs(run)) status = 2;
    } catch (const RunEnd& end) {
        status = end.status;
    } catch (const std::bad_alloc&) {
        status = 2;
        try {
            no_space(run.diag);
        } catch (const RunEnd&) {
        }
    }
    if (status != 0) discard_outputs(run);
    if (run.input_file != nullptr && run.input_file != stdin) std::fclose(run.input_file);
    run.input_file = nullptr;
    return status;
}

}  // namespace grelk
