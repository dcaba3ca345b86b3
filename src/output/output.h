// output.h: the output phase, which writes the rest of the generated parser.
#pragma once

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "driver/options.h"
#include "driver/run.h"
#include "reader/grammar.h"

namespace grelk {

void output(Run& run, const Options& options, const Grammar& grammar, const Lr0& automaton,
            const Lalr& lookaheads, const ParseActions& actions);

}  // namespace grelk
