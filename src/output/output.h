// output.h: the output phase, which writes the rest of the generated parser.
#pragma once

#include "automaton/mkpar.h"
#include "base/writer.h"
#include "output/compact.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// The rest of the generated parser after its head, in the fixed order of output.cpp.
void output(Run& run, const Options& options, const Grammar& grammar, const ParseActions& actions,
            const Tables& tables);

// Copies a temporary file of the run from its start to `to`; returns its last byte, or -1 when
// it is empty. "cannot open" naming the file when it cannot be read back.
int copy_temp(Run& run, TempFile& temp, Writer& to);

// The three pieces of user text, each followed by a line directive into the code file.
void output_stored_text(Run& run, const Options& options, const Grammar& grammar);
void output_trailing_text(Run& run, const Options& options, const Grammar& grammar);
void output_semantic_actions(Run& run, const Options& options);

}  // namespace grelk
