// output.h: the output phase, which writes the rest of the generated parser.
#pragma once

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "driver/options.h"
#include "driver/run.h"
#include "driver/writer.h"
#include "reader/grammar.h"

namespace grelk {

void output(Run& run, const Options& options, const Grammar& grammar, const Lr0& automaton,
            const Lalr& lookaheads, const ParseActions& actions);

// Copies a temporary file of the run from its start to `to`; returns its last byte, or -1 when
// it is empty. "cannot open" naming the file when it cannot be read back.
int copy_temp(Run& run, TempFile& temp, Writer& to);

// The three pieces of user text, each followed by a line directive into the code file.
void output_stored_text(Run& run, const Options& options);
void output_trailing_text(Run& run, const Options& options, const Grammar& grammar);
void output_semantic_actions(Run& run, const Options& options);

}  // namespace grelk
