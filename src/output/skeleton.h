// skeleton.h: the template files that hold the fixed text of the generated parsers, and the
// writer of their sections.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/writer.h"

namespace grelk {

// The files under src/output/templates/, embedded at build time; see note [templates].
extern const std::string_view parser_c_template;
extern const std::string_view parser_java_template;
extern const std::string_view value_java_template;

// What a section is written with: the text of each placeholder @@NAME@@, the truth of each
// condition of an `if NAME` block, and whether trace lines stay live (false: -Jnodebug).
// A name that a written section uses must be present here.
struct Fill {
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, bool, std::less<>> conditions;
    bool trace = true;
};

// Writes section `name` of the template `text` to `code`; see note [templates].
void write_template_section(Writer& code, std::string_view text, std::string_view name,
                            const Fill& fill);

}  // namespace grelk
