// verbose.h: the state report of y.output, after the grammar listing.
#pragma once

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/writer.h"
#include "reader/grammar.h"
#include "report/explain.h"

namespace grelk {

// With -x, each state's explanation blocks follow its conflict lines.
void verbose(Writer& out, const Grammar& grammar, const Lr0& automaton, const Lalr& lookaheads,
             const ParseActions& actions, const Explanations& explanations = {});

}  // namespace grelk
