// c_parser.h: the writer of the C parser: the code file (and with -r the tables file), and with
// -d the definitions file.
#pragma once

#include "output/model.h"
#include "output/skeleton.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Writes the C parser of `model`, in the order of the sections of templates/parser.c.
void write_c_parser(Run& run, const Options& options, const Grammar& grammar,
                    const ParserModel& model);

// The placeholders and conditions of the C template for `model`: the symbol prefix of -p, the
// header's guard, the element types of the arrays and of the state stack, and the layout.
Fill c_fill(const Options& options, const ParserModel& model);

}  // namespace grelk
