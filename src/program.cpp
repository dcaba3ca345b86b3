// program.cpp: the pipeline of a run, one call per phase.

#include "program.h"

#include <new>
#include <utility>

#include "automaton/cycles.h"
#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/diagnostics.h"
#include "output/c_parser.h"
#include "output/compact.h"
#include "output/java_parser.h"
#include "output/model.h"
#include "reader/read_grammar.h"
#include "report/explain.h"
#include "report/graph.h"
#include "report/listing.h"
#include "report/verbose.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

namespace {

// What the packing and the model read of the automaton.
struct Resolved {
    Lalr lookaheads;
    ParseActions actions;
};

// The automaton, its lookaheads and its resolved actions, with the conflict messages and the
// reports that read the states. The states end here, before the tables are packed.
Resolved resolve(Run& run, const Options& options, const Grammar& grammar) {
    const Lr0 automaton = lr0(grammar);          // LR(0) states
    warn_cycles(run.diag, grammar, automaton);   // A derives A alone
    Lalr lookaheads = lalr(grammar, automaton);  // LALR(1) lookaheads
    ParseActions actions =                       // resolved actions, conflicts
        make_parser(run.diag, grammar, automaton, lookaheads);
    const Explanations explanations =  // -x: after the summary
        options.xflag ? explain(run.diag, grammar, automaton, actions,
                                options.vflag ? KeepBlocks::TEXT : KeepBlocks::NONE)
                      : Explanations{};
    check_expected_conflicts(run.diag, grammar, actions);  // %expect, %expect-rr
    if (options.vflag) verbose(*run.verbose, grammar, automaton, lookaheads, actions, explanations);
    if (options.gflag) graph(run, options, grammar, automaton, actions);  // y.dot
    return {std::move(lookaheads), std::move(actions)};
}

// From the grammar to the packed tables and the model of the parser that views them. Each
// step's tables end with it: the writers read the model alone, so what they build is never
// held beside the automaton.
ParserModel analyse(Run& run, const Options& options, const Grammar& grammar, Tables& tables) {
    const Resolved r = resolve(run, options, grammar);
    tables = compact(run.diag, grammar, r.actions.parser.size(), r.lookaheads, r.actions);
    return parser_model(run, options, grammar, r.lookaheads, r.actions, tables);
}

int run_phases(Run& run, int argc, char** argv) {
    try {
        try {
            set_signals();  // signals remove the temporaries
            const Options command_line = getargs(run.diag, argc, argv);  // flags, -J settings
            open_files(run, command_line);                      // grammar, temporaries, report
            Grammar grammar = read_grammar(run, command_line);  // declarations, rules, packing
            const Options options =  // with the grammar's directives; final from here on
                complete_options(run.diag, command_line, grammar.run_options);
            name_outputs(run, options);                               // every name final
            if (options.vflag) print_grammar(*run.verbose, grammar);  // the report's listing
            Tables tables;                                            // the model views them
            const ParserModel model = analyse(run, options, grammar, tables);  // states to model
            if (options.jflag)  // the one choice of the writer: below it the target is known
                write_java_parser(run, options, grammar, model);
            else
                write_c_parser(run, options, grammar, model);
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
