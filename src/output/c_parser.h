// c_parser.h: the writer of the C parser: the code file (and with -r the tables file), and with
// -d the definitions file.
#pragma once

#include "output/model.h"
#include "output/template_engine.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Writes the C parser of `model`, in the order of the sections of templates/parser.c.
void write_c_parser(Run& run, const Options& options, const Grammar& grammar,
                    const ParserModel& model);

// What the C template is written with for `model`: the symbol prefix of -p, the header's
// guard, the constants, the arrays and their element types, the trace tables, and the
// conditions of the layout and the value type.
Fill c_fill(const Options& options, const Grammar& grammar, const ParserModel& model);

}  // namespace grelk
