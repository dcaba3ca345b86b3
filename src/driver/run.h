// run.h: the files of one run and the routines that name, open, copy and remove them.
//
// Every output file is written under a temporary name beside its final name and moved into
// place only when the whole run has succeeded; a run that ends in an error, a fatal error or a
// signal leaves earlier output files as they were. See note [pending outputs] in files.cpp.
#pragma once

#include <cstdio>
#include <deque>
#include <string>

#include "driver/diagnostics.h"
#include "driver/options.h"
#include "driver/writer.h"

namespace grelk {

// A temporary file of the run, in TMPDIR, created exclusively and removed by done.
struct TempFile {
    std::string name;
    std::FILE* fp = nullptr;
};

struct Run {
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Diagnostics diag;
    std::FILE* input_file = nullptr;

    TempFile action_file;  // semantic actions as switch cases (kind letter a)
    TempFile text_file;    // code blocks and the union (t)
    TempFile union_file;   // the union alone, for the definitions file with -d (u)
    TempFile temp_output;  // head of the output until its name is known (o)

    // The streams of generated text. `output` receives the arrays and name tables and `code`
    // the parser code; they are one writer unless -r is given. During reading `output` is
    // the temporary output file; write_temporary_output switches it to the final file.
    Writer* output = nullptr;
    Writer* code = nullptr;
    Writer* defines = nullptr;  // -d
    Writer* verbose = nullptr;  // -v

    std::string output_file_name;
    std::string code_file_name;
    std::string defines_file_name;
    std::string verbose_file_name;

    std::deque<Writer> writers;  // every writer of the run; stable addresses
    bool temp_output_copied = false;

    bool reading_jflag = false;    // the target when reading began, which chose the banner
    bool replace_c_banner = false;  // a directive switched to Java: the head opens with jbanner
};

// The template of a temporary name: the directory, a slash when needed, "yacc." + kind + six X.
std::string temp_template(const char* tmpdir, char kind);

// Signals remove the temporary files and end the run with status 1.
void set_signals();

// Names the files (create_file_names) and opens what the options call for, in a fixed order.
void create_file_names(Run& run, Options& options);
void open_files(Run& run, Options& options);

// Creates an output file known to the user as `name`; fatal "cannot open" on failure.
Writer* open_output(Run& run, const std::string& name);

// After reading: when a directive switched the target to Java, names the definitions file and
// the implemented token interface as Java needs them and has the C banner replaced.
void adopt_java_directives(Run& run, Options& options);

// Names the final output now that the directives have been read and copies the head into it.
void write_temporary_output(Run& run, const Options& options);

// Ends the run: on status 0 moves the outputs into place (a write failure makes it 2),
// otherwise discards them; removes the temporaries. Returns the exit status.
int done(Run& run, int status);

}  // namespace grelk
