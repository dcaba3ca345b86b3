// value_type.h: the semantic value type of the generated parser: whether the C parser takes
// the default type, and the Java value stack members and the generated value class file.
#pragma once

#include <string>

#include "output/template_engine.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Whether the C parser declares its value type itself: int when the grammar has no %union and
// no tags, or the type that %define api.value.type gives.
bool declares_value_type(const Grammar& grammar);

// The type of a Java semantic value: the -Jsemantic= type, or the generated value class.
std::string java_value_type(const Options& options);

// The Java value stack members to run.code, of the -Jsemantic= type or of a value class that
// goes to <class>Val.java of its own; adds the placeholders they use to `fill`.
void output_java_values(Run& run, const Options& options, Fill& fill);

}  // namespace grelk
