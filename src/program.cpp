// program.cpp: the pipeline of a run, one call per phase.

#include "program.h"

#include <new>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/diagnostics.h"
#include "output/banner.h"
#include "output/compact.h"
#include "output/output.h"
#include "reader/reader.h"
#include "report/explain.h"
#include "report/graph.h"
#include "report/listing.h"
#include "report/verbose.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

namespace {

// The Java target cannot be split; Java mode may come from the command line or a directive.
void refuse_java_split(const Run& run, const Options& options) {
    if (options.jflag && options.rflag) java_split_error(run.diag);
}

int run_phases(Run& run, int argc, char** argv) {
    try {
        try {
            set_signals();                                    // signals remove the temporaries
            Options options = getargs(run.diag, argc, argv);  // flags and -J settings
            refuse_java_split(run, options);
            open_files(run, options);                // grammar, temporaries, report
            Grammar grammar = reader(run, options);  // declarations, rules, packing
            refuse_java_split(run, options);         // a %J directive may switch
            check_java_names(run.diag, options);     // they name the Java files
            name_outputs(run, options);              // every name final: %J was read
            write_banner(run, options, grammar);     // the heads of the code and output
            if (options.vflag) print_grammar(*run.verbose, grammar);     // the report's listing
            const Lr0 automaton = lr0(run.diag, grammar);                // LR(0) states
            const Lalr lookaheads = lalr(run.diag, grammar, automaton);  // LALR(1) lookaheads
            const ParseActions actions =  // resolved actions, conflicts
                make_parser(run.diag, grammar, automaton, lookaheads);
            const Explanations explanations =  // -x: after the summary
                options.xflag ? explain(run.diag, grammar, automaton, actions,
                                        options.vflag ? KeepBlocks::TEXT : KeepBlocks::NONE)
                              : Explanations{};
            check_expected_conflicts(run.diag, grammar, actions);  // %expect, %expect-rr
            const Tables tables =                                  // table packing
                compact(run.diag, grammar, automaton.nstates, lookaheads, actions);
            if (options.vflag) {
                verbose(*run.verbose, grammar, automaton, lookaheads, actions, explanations);
            }
            if (options.gflag) graph(run, options, grammar, automaton, actions);  // y.dot
            output(run, options, grammar, actions, tables);  // tables, user text, parser text
        } catch (const std::bad_alloc&) {
            no_space(run.diag);  // "out of space", status 2
        }
    } catch (const RunEnd& end) {
        return end.status;
    }
    return 0;
}

}  // namespace

int run_program(int argc, char** argv) {
    try {
        Run run;
        return done(run, run_phases(run, argc, argv));  // outputs into place, or discarded
    } catch (const std::bad_alloc&) {
        // The run could not even be set up: it has no file yet, and its messages must not
        // allocate.
        Diagnostics d;
        if (argc > 0) d.myname = argv[0];
        try {
            no_space(d);
        } catch (const RunEnd& end) {
            return end.status;
        }
    }
}

}  // namespace grelk
