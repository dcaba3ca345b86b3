// template_engine.cpp: templates read into sections, and sections written with a Fill.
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
//   /*@@ end */            the innermost open block. A block may hold blocks of its own,
//                          written only when it is.
//   @@NAME@@               anywhere in a line: the text of placeholder NAME.
//   @@NAME:COLUMN@@        anywhere in a line: the numbers of array NAME, the first one
//                          right-aligned so that the comma after it falls in column COLUMN
//                          (counted from 1), every later one on lines of ten; see
//                          append_numbers in elements.h.
//   /*@@ trace */          within a line's leading blanks: the line traces. It is written
//                          without the tag, or, with -Jnodebug, with "//" where the tag stands,
//                          so that the comment opens exactly there.
//
// The C++ side only chooses the section and supplies the Fill; every character of the parser
// text comes from the template, but for the elements of arrays and tables and the user's own
// text. A Template reads its file once into sections of lines, so that a section written once
// per token costs no search. A marker or placeholder that the Fill does not know is a fault in
// the program, caught by an assert.

#include "output/template_engine.h"

#include <cassert>
#include <charconv>

#include "output/elements.h"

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

// The column (from 0) where `out` now stands on the line begun at `line_start`.
std::size_t column(const std::string& out, std::size_t line_start) {
    const std::size_t newline = out.rfind('\n');
    if (newline == std::string::npos || newline < line_start) return out.size() - line_start;
    return out.size() - newline - 1;
}

// Appends the text of placeholder `name` (NAME or NAME:COLUMN) at the end of `out`.
void fill_placeholder(std::string& out, std::size_t line_start, std::string_view name,
                      const Fill& fill) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        assert(is_placeholder_name(name));
        out.append(lookup(fill.values, name));
        return;
    }
    const std::string_view array = name.substr(0, colon);
    assert(is_placeholder_name(array));
    std::size_t comma = 0;
    const std::string_view digits = name.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), comma);
    assert(error == std::errc() && end == digits.data() + digits.size() && comma > 0);
    append_numbers(out, lookup(fill.numbers, array), column(out, line_start), comma);
}

// Appends one written line of a section to `out`: the trace tag resolved, the placeholders
// filled, the newline added.
void append_line(std::string& out, std::string_view line, std::size_t trace_at, const Fill& fill) {
    const std::size_t line_start = out.size();
    if (trace_at != std::string_view::npos) {
        out.append(line.substr(0, trace_at));
        if (!fill.trace) out.append("//");
        line.remove_prefix(trace_at + trace_tag.size());
    }
    for (;;) {
        const std::size_t open = line.find(placeholder_edge);
        if (open == std::string_view::npos) break;
        const std::size_t close = line.find(placeholder_edge, open + placeholder_edge.size());
        assert(close != std::string_view::npos && "a placeholder without its closing @@");
        out.append(line.substr(0, open));
        fill_placeholder(
            out, line_start,
            line.substr(open + placeholder_edge.size(), close - open - placeholder_edge.size()),
            fill);
        line.remove_prefix(close + placeholder_edge.size());
    }
    out.append(line);
    out.push_back('\n');
}

}  // namespace

Template::Template(std::string_view text) {
    assert(text.ends_with('\n'));
    enum class Block { then, otherwise };
    std::vector<Block> blocks;  // the open blocks, the innermost last
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::string_view words = marker(line);
        if (const std::string_view name = argument(words, "section"); !name.empty()) {
            assert(blocks.empty() && "a block left open at the end of its section");
            sections.push_back({name, {}});
            continue;
        }
        if (sections.empty()) continue;  // the file's own comment
        Line l;
        if (const std::string_view cond = argument(words, "if"); !cond.empty()) {
            blocks.push_back(Block::then);
            l = {Kind::if_block, cond};
        } else if (words == "else") {
            assert(!blocks.empty() && blocks.back() == Block::then && "an else outside a block");
            blocks.back() = Block::otherwise;
            l.kind = Kind::else_part;
        } else if (words == "end") {
            assert(!blocks.empty() && "an end outside a block");
            blocks.pop_back();
            l.kind = Kind::end_block;
        } else {
            assert(words.empty() && "an unknown marker");
            l.text = line;
            l.trace_at = line.find(trace_tag);
            assert(l.trace_at == std::string_view::npos ||
                   line.substr(0, l.trace_at).find_first_not_of(' ') == std::string_view::npos);
        }
        sections.back().lines.push_back(l);
    }
    assert(blocks.empty() && "a block left open at the end of its section");
}

const Template::Section& Template::section(std::string_view name) const {
    for (const Section& s : sections)
        if (s.name == name) return s;
    assert(false && "no such section");
    return sections.front();
}

void Template::append(std::string& out, std::string_view name, const Fill& fill) const {
    struct Open {
        bool outer;      // the lines around the block are written
        bool condition;  // of the block
    };
    std::vector<Open> blocks;  // the innermost last
    bool written = true;       // the lines at this point
    for (const Line& line : section(name).lines) {
        switch (line.kind) {
        case Kind::if_block: {
            // a block inside one that is not written asks for no condition
            const bool condition = written && lookup(fill.conditions, line.text);
            blocks.push_back({written, condition});
            written = condition;
            break;
        }
        case Kind::else_part: written = blocks.back().outer && !blocks.back().condition; break;
        case Kind::end_block:
            written = blocks.back().outer;
            blocks.pop_back();
            break;
        case Kind::text:
            if (written) append_line(out, line.text, line.trace_at, fill);
            break;
        }
    }
}

void Template::write(Writer& to, std::string_view name, const Fill& fill) const {
    std::string out;
    append(out, name, fill);
    to.put(out);
}

}  // namespace grelk
