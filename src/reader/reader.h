// reader.h: the reading phase. Writes the banner, reads declarations and rules (writing code
// blocks, the union and the actions to the run's temporaries), and packs the grammar.
#pragma once

#include "driver/options.h"
#include "driver/run.h"
#include "reader/grammar.h"

namespace grelk {

// Java directives in the grammar change `options`. With -v the grammar listing starts the
// report file.
Grammar reader(Run& run, Options& options);

}  // namespace grelk
