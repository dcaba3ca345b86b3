// skeleton.h: the fixed text sections of the generated parsers and their writer.
#pragma once

#include "run/options.h"
#include "base/writer.h"

namespace grelk {

// A section: one entry per output line, ending with nullptr.
using Section = const char* const*;

extern const char* const tables[];
extern const char* const header[];
extern const char* const body[];
extern const char* const trailer[];
extern const char* const jheader[];
extern const char* const jbody_a[];
extern const char* const jbody_nodebug_a[];
extern const char* const jbody_b[];
extern const char* const jbody_nodebug_b[];
extern const char* const jtrailer[];
extern const char* const jtrailer_nodebug[];

// Writes every line of `section` to `code`, expanding the five Java markers.
void write_section(Writer& code, const Options& options, Section section);

}  // namespace grelk
