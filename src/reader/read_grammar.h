// read_grammar.h: the reading phase. Reads declarations and rules (writing code blocks, the
// union and the actions to the run's temporaries) and packs the grammar.
#pragma once

#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// The grammar's own settings for the run are kept in its run_options, for complete_options.
Grammar read_grammar(Run& run, const Options& options);

}  // namespace grelk
