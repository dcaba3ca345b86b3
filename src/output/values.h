// values.h: the semantic value support of the generated parser: the default C value type, or
// the Java value stack members and the generated value class file.
#pragma once

#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Writes to run.code; in the Java value-class form also creates <class>Val.java.
void output_stype(Run& run, const Options& options, const Grammar& grammar);

}  // namespace grelk
