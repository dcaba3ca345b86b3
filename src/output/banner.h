// banner.h: the banner that opens the code file, and the head of the output file.
#pragma once

#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Once the files are named: the banner of the target (the Java one with its package line) to
// the code file, then the #ident lines to the output file.
void write_banner(Run& run, const Options& options, const Grammar& grammar);

}  // namespace grelk
