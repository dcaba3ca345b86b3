// main.cpp: one run of the generator, phase by phase.

#include <new>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "driver/diagnostics.h"
#include "driver/options.h"
#include "driver/run.h"
#include "output/output.h"
#include "reader/reader.h"
#include "report/verbose.h"

using namespace grelk;

namespace {

// The Java target cannot be split; Java mode may come from the command line or a directive.
void refuse_java_split(const Run& run, const Options& options) {
    if (options.jflag && options.rflag) java_split_error(run.diag);
}

// Turns the exceptions that end a run into an exit status. The try blocks are nested because a
// RunEnd thrown while no_space handles a bad_alloc would escape a catch beside that handler; the
// outer one receives it.
int run_phases(Run& run, int argc, char** argv) {
    try {
        try {
            set_signals();
            Options options = getargs(run.diag, argc, argv);
            // Checked before open_files, so that a conflict on the command line is met before any
            // output is opened.
            refuse_java_split(run, options);
            open_files(run, options);
            Grammar grammar = reader(run, options);
            // Checked again because a directive read by reader can also select Java.
            refuse_java_split(run, options);
            adopt_java_directives(run, options);
            write_temporary_output(run, options);
            const Lr0 automaton = lr0(run.diag, grammar);
            const Lalr lookaheads = lalr(run.diag, grammar, automaton);
            const ParseActions actions = make_parser(run.diag, grammar, automaton, lookaheads);
            // run.verbose is null until a writer is set, so it is dereferenced only under -v.
            if (options.vflag) verbose(*run.verbose, grammar, automaton, lookaheads, actions);
            output(run, options, grammar, automaton, lookaheads, actions);
        } catch (const std::bad_alloc&) {
            no_space(run.diag);
        }
    } catch (const RunEnd& end) {
        return end.status;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    // run_phases finishes before done starts, and run outlives both, so files are moved or
    // discarded after success and failure alike.
    return done(run, run_phases(run, argc, argv));
}
