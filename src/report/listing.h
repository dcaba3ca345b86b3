// listing.h: the grammar listing at the head of the report (-v).
#pragma once

#include "base/writer.h"
#include "reader/grammar.h"

namespace grelk {

// The rules of the packed grammar by table number, alternatives of one left side under a bar.
void print_grammar(Writer& w, const Grammar& g);

}  // namespace grelk
