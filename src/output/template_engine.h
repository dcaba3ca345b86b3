// template_engine.h: the template files that hold the fixed text of the generated parsers,
// read into sections, and the writer of a section with its placeholders filled.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/writer.h"

namespace grelk {

// The files under src/output/templates/, embedded at build time; see note [templates].
extern const std::string_view parser_c_template;
extern const std::string_view parser_java_template;
extern const std::string_view value_java_template;

// What a section is written with: the text of each placeholder @@NAME@@, the numbers of each
// array placeholder @@NAME:COLUMN@@, the truth of each condition of an `if NAME` block, and
// whether trace lines stay live (false: -Jnodebug). A name that a written section uses must be
// present here.
struct Fill {
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, std::span<const int>, std::less<>> numbers;
    std::map<std::string, bool, std::less<>> conditions;
    bool trace = true;
};

// A template file read into its sections; see note [templates]. It views the text it was made
// from, which must outlive it.
class Template {
public:
    explicit Template(std::string_view text);

    // Writes section `name` to `to`, or appends it to `out`.
    void write(Writer& to, std::string_view name, const Fill& fill) const;
    void append(std::string& out, std::string_view name, const Fill& fill) const;

private:
    enum class Kind { text, if_block, else_part, end_block };
    struct Line {
        Kind kind = Kind::text;
        std::string_view text;  // a text line as written; the condition of an if block
        std::size_t trace_at = std::string_view::npos;  // where a trace tag stands
    };
    struct Section {
        std::string_view name;
        std::vector<Line> lines;
    };
    const Section& section(std::string_view name) const;

    std::vector<Section> sections;
};

}  // namespace grelk
