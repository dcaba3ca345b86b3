// options.h: the run's settings from the command line and the Java target options.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"

namespace grelk {

struct Options {
    std::string file_prefix = "y";
    std::string output_file_name;      // -o: the parser's file, empty when not given
    std::string defines_file_name;     // %defines "file": the header's; empty: beside the output
    std::string symbol_prefix = "yy";  // -p: replaces yy in the parser's external names
    std::string input_file_name;       // empty with the standard input
    bool use_stdin = false;            // a lone dash chose the standard input

    bool dflag = false;  // -d: definitions file
    bool lflag = false;  // -l: no line directives
    bool rflag = false;  // -r: code apart from the tables
    bool tflag = false;  // -t: tracing on by default
    bool vflag = false;  // -v: verbose report
    bool jflag = false;  // the target is Java
    bool xflag = false;  // -x, --explain: every conflict explained on the standard error
    bool gflag = false;  // -g: the automaton as a Graphviz graph

    // Java target settings (setJavaDefaults; changed only by getJavaArg).
    std::string jclass_name;
    bool jclass_given = false;  // -Jclass= or %Jclass named it
    std::string jpackage_name;
    std::string jextend_name;
    std::string jimplement_name;
    std::string jsemantic_type;
    std::string jyyparse_throws;
    bool jrun = true;
    bool jconstruct = true;
    int jstack_size = 500;
    int jdebug = 1;
    int jfinal_class = 0;
};

// What the grammar's declarations ask of the run, as the reader found them; complete_options
// applies them.
struct GrammarOptions {
    std::vector<std::string> java_args;  // the text of each %J directive, in order
    // The file and switch declarations of the extended grammar language.
    bool defines = false;           // %defines, %header: as -d
    std::string defines_file_name;  // the file they name, when they name one
    std::string output_file_name;   // %output: as -o
    std::string file_prefix;        // %file-prefix: as -b
    bool verbose = false;           // %verbose: as -v
    bool debug = false;             // %debug, %define parse.trace: as -t
    std::string symbol_prefix;      // %name-prefix, %define api.prefix: as -p
};

// Puts jflag and every Java option to its default.
void setJavaDefaults(Options& options);

// Interprets one Java sub-option (the text after -J, or a Java directive's text). Returns
// false, changing nothing, for a stack size that is not a positive int.
bool getJavaArg(Options& options, std::string_view text);

// Whether getJavaArg accepts `text` (a directive's text, checked as it is read).
bool valid_java_arg(std::string_view text);

// The class name must be a Java identifier, since the output files are named after it, and
// the package name empty or dotted identifiers; otherwise an error.
void check_java_names(const Diagnostics& d, const Options& options);

// The options of the rest of the run, decided once reading is over: the command line's with the
// grammar's directives applied (the command line's file names and prefix win over the
// grammar's), every Java name checked (also one a directive replaces), the Java target refused
// with -r, and with -J the class named by -o and the token interface of -d added to the
// implemented ones. The run reads them and never changes them.
Options complete_options(const Diagnostics& d, const Options& command_line,
                         const GrammarOptions& grammar);

// Writes the usage text to `to`.
void print_usage(const Diagnostics& d, std::FILE* to);

// Prints the usage text on d.err and ends the run with status 1.
[[noreturn]] void usage(const Diagnostics& d);

// The version of this build, "X.Y.Z".
const char* version();

// Reads the command line; points d.myname at argument 0, so the arguments must outlive d. A
// bad command line ends the run through usage; -V, --version and --help print on d.out and
// end it with status 0.
Options getargs(Diagnostics& d, int argc, const char* const* argv);
Options getargs(Diagnostics& d, const std::vector<std::string>& args);

}  // namespace grelk
