// java_parser.h: the writer of the Java parser class, its value class and, with -d, its token
// interface.
#pragma once

#include "output/model.h"
#include "output/template_engine.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Writes the Java parser of `model`, in the order of the sections of templates/parser.java.
void write_java_parser(Run& run, const Options& options, const Grammar& grammar,
                       const ParserModel& model);

// What the Java templates are written with for `model`: the Java settings, the constants, the
// arrays and their element types, the trace tables, and the conditions of the layout.
Fill java_fill(const Options& options, const Grammar& grammar, const ParserModel& model);

}  // namespace grelk
