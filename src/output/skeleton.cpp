// skeleton.cpp: the writer of template sections.
//
// note [templates]
//
// The fixed text of the generated parsers lives in files under src/output/templates/ that read
// like the parsers they produce: parser.c, parser.java and value.java. At build time
// templates.cmake runs embed.cmake on each file, which wraps the file's bytes in a C++ raw
// string literal (its delimiter checked against the text) in a source of the build directory;
// that source defines `<file>_template` and is compiled into grelk_core. Editing a template
// therefore rebuilds the program, and nothing generated is committed.
//
// A template is a sequence of lines; each line that is written is written whole, with its
// newline. Markers are comments of the form /*@@ ... */, valid in both C and Java:
//
//   /*@@ section NAME */   alone on a line, starts section NAME; it runs to the next section
//                          line. Lines above the first section describe the file to its
//                          maintainer and are never written.
//   /*@@ if NAME */        alone on a line, opens a block written only when condition NAME
//   /*@@ else */           holds; an else part is written only when it does not; end closes
//   /*@@ end */            the block. Blocks do not nest.
//   @@NAME@@               anywhere in a line: the text of placeholder NAME.
//   /*@@ trace */          within a line's leading blanks: the line traces. It is written
//                          without the tag, or, with -Jnodebug, with "//" where the tag stands,
//                          so that the comment opens exactly there.
//
// The C++ side only chooses the section and supplies the Fill; every character of the parser
// text comes from the template. A marker or placeholder that the Fill does not know is a fault
// in the program, caught by an assert.

#include "output/skeleton.h"

#include <cassert>
#include <string>

namespace grelk {

namespace {

constexpr std::string_view marker_open = "/*@@ ";
constexpr std::string_view marker_close = " */";
constexpr std::string_view trace_tag = "/*@@ trace */";
constexpr std::string_view placeholder_edge = "@@";

// The words of a marker line ("section body", "end"), or empty when the line is not one.
std::string_view marker(std::string_view line) {
    if (!line.starts_with(marker_open) || !line.ends_with(marker_close)) return {};
    const std::string_view words =
        line.substr(marker_open.size(), line.size() - marker_open.size() - marker_close.size());
    if (words.find("*/") != std::string_view::npos) return {};
    return words;
}

// The argument of a marker whose words start with `keyword` and a blank, or empty.
std::string_view argument(std::string_view words, std::string_view keyword) {
    if (words.size() <= keyword.size() || !words.starts_with(keyword) ||
        words[keyword.size()] != ' ')
        return {};
    return words.substr(keyword.size() + 1);
}

template <typename Map>
const auto& lookup(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    assert(it != map.end() && "a template uses a name that its Fill does not give");
    return it->second;
}

bool is_placeholder_name(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Appends one written line of a section to `out`: the trace tag resolved, the placeholders
// filled, the newline added.
void append_line(std::string& out, std::string_view line, const Fill& fill) {
    if (const std::size_t at = line.find(trace_tag); at != std::string_view::npos) {
        assert(line.substr(0, at).find_first_not_of(' ') == std::string_view::npos);
        out.append(line.substr(0, at));
        if (!fill.trace) out.append("//");
        line.remove_prefix(at + trace_tag.size());
    }
    for (;;) {
        const std::size_t open = line.find(placeholder_edge);
        if (open == std::string_view::npos) break;
        const std::size_t close = line.find(placeholder_edge, open + placeholder_edge.size());
        assert(close != std::string_view::npos && "a placeholder without its closing @@");
        const std::string_view name =
            line.substr(open + placeholder_edge.size(), close - open - placeholder_edge.size());
        assert(is_placeholder_name(name));
        out.append(line.substr(0, open));
        out.append(lookup(fill.values, name));
        line.remove_prefix(close + placeholder_edge.size());
    }
    out.append(line);
    out.push_back('\n');
}

}  // namespace

void write_template_section(Writer& code, std::string_view text, std::string_view name,
                            const Fill& fill) {
    assert(text.ends_with('\n'));
    enum class Block { none, then, otherwise };
    Block block = Block::none;
    bool condition = true;  // of the open block
    bool found = false;
    std::string out;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string_view words = marker(line);
        if (const std::string_view section = argument(words, "section"); !section.empty()) {
            if (found) break;
            found = section == name;
            continue;
        }
        if (!found) continue;
        if (const std::string_view cond = argument(words, "if"); !cond.empty()) {
            assert(block == Block::none && "blocks do not nest");
            block = Block::then;
            condition = lookup(fill.conditions, cond);
        } else if (words == "else") {
            assert(block == Block::then);
            block = Block::otherwise;
        } else if (words == "end") {
            assert(block != Block::none);
            block = Block::none;
        } else {
            assert(words.empty() && "an unknown marker");
            const bool written =
                block == Block::none || (block == Block::then ? condition : !condition);
            if (written) append_line(out, line, fill);
        }
    }
    assert(found && "no such section");
    assert(block == Block::none && "a block left open at the end of its section");
    code.put(out);
}

}  // namespace grelk
