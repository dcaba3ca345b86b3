// run.h: the files of one run and the routines that name, open, copy and remove them.
//
// Every output file is written under a temporary name beside its final name and moved into
// place only when the whole run has succeeded; a run that ends in an error, a fatal error or a
// signal leaves earlier output files as they were. See note [pending outputs] in files.cpp.
// No output may replace the grammar, and one that is not a regular file is written in place
// (note [outputs in place]).
#pragma once

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "base/diagnostics.h"
#include "base/writer.h"
#include "run/options.h"

namespace grelk {

// A temporary file of the run, in TMPDIR, created exclusively and removed by done.
struct TempFile {
    std::string name;
    std::FILE* fp = nullptr;
};

// The grammar as a file of the system, which no output may replace by any of its names.
struct GrammarFile {
    dev_t dev = 0;
    ino_t ino = 0;
    std::string name;  // as the command line gave it: "-" for the standard input
};

struct Run {
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Diagnostics diag;
    std::string temp_dir;  // TMPDIR as the run began ("/tmp" when unset); may be empty
    std::FILE* input_file = nullptr;
    std::optional<GrammarFile> grammar_file;  // when the grammar is a regular file
    bool explaining = false;  // -x: the standard error carries the explanations, an output

    TempFile action_file;  // semantic actions as switch cases (kind letter a)
    TempFile text_file;    // code blocks and the union (t)

    // The streams of generated text. `output` receives the arrays and name tables and `code`
    // the parser code; they are one writer unless -r is given. Each writer owns its stream.
    Writer* output = nullptr;
    Writer* code = nullptr;
    Writer* defines = nullptr;  // -d
    Writer* verbose = nullptr;  // -v

    std::string output_file_name;
    std::string code_file_name;
    std::string defines_file_name;
    std::string verbose_file_name;
    std::string java_dir;  // -J -o: the class file's directory and its slash, where the value
                           // class and the token interface go too; else empty

    std::deque<Writer> writers;  // every output of the run; stable addresses
};

// The template of a temporary name: the directory, a slash when needed, "yacc." + kind + six X.
std::string temp_template(const char* tmpdir, char kind);

// The signals that end a run remove its files and end it with status 1; see note [signals].
void set_signals();

// Before reading: opens the grammar, refuses the outputs named by the command line alone
// that would replace it, then opens the temporaries and, with -v, the report, in that order.
void open_files(Run& run, const Options& options);

// After reading, from the completed options: names the definitions file, the output file and
// the code file (after -o when given: see beside_output), and with -J -o the directory of the
// class's companion files (create_file_names). name_outputs then creates the files.
void create_file_names(Run& run, const Options& options);
void name_outputs(Run& run, const Options& options);

// The name of an output beside the -o file: the -o name without its ".c" (or ".java") ending,
// then `suffix`; without -o, or with -o - (the standard output), the file prefix and `suffix`.
std::string beside_output(const Options& options, std::string_view suffix);

// The name of the report or the graph: as beside_output, but a ".tab" before the ending of the
// -o name is left out too (-o awkgram.tab.c: awkgram.output; the header stays awkgram.tab.h).
std::string report_beside_output(const Options& options, std::string_view suffix);

// Creates an output file known to the user as `name` ("-": the standard output); fatal
// "cannot open" on failure, and a fatal error when the file is the grammar's.
Writer* open_output(Run& run, const std::string& name);

// Ends the run: removes the temporaries, then on status 0 moves the outputs into place, all
// or none (a failed write, rename or removal makes the status 2), otherwise discards them.
// Returns the exit status. See note [all or nothing].
int done(Run& run, int status);

}  // namespace grelk
