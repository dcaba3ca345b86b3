// graph.h: the automaton as a Graphviz digraph, written beside the other outputs (y.dot).
#pragma once

#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/writer.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// One node per state: its number, kernel items, reductions, acceptance and conflicts (those
// states drawn in red); one edge per shift the parser keeps and per goto, labelled with the
// symbol.
void write_graph(Writer& out, const Grammar& grammar, const Lr0& automaton,
                 const ParseActions& actions);

// -g: opens y.dot (named as the report is: the stem of -o without a ".tab" before its ending,
// or the file prefix, then ".dot") among the run's outputs and writes the graph into it.
void graph(Run& run, const Options& options, const Grammar& grammar, const Lr0& automaton,
           const ParseActions& actions);

}  // namespace grelk
