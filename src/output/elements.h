// elements.h: the formatting of the elements of generated arrays: the numbers of the classic
// blocks, the records of the wide C form, and the element type that their numbers need.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "output/model.h"
#include "output/template_engine.h"

namespace grelk {

// Whether every element fits the 16-bit element type (`short`) the arrays have by default;
// an array that holds a wider number is printed with `int` elements.
bool fits_short(std::span<const int> elements);
constexpr bool fits_short(int value) { return -32768 <= value && value <= 32767; }

// The element type of an array of these numbers: "short" when they fit it, else "int".
const char* element_type(std::span<const int> elements);

// The entries of a table of strings, each the text between the quotes of its literal: each in
// quotes and followed by a comma, a line break before the first and before each one that would
// pass 80 columns.
std::string string_entries(const std::vector<std::string>& texts);

// Adds the numeric arrays of the parser to `fill` by their placeholder names (YYLHS, YYLEN,
// ...), and as NAME_TYPE the element type of each.
void add_arrays(Fill& fill, const ParserArrays& arrays);

// Appends an element of an array block as "%5d," prints it, without the cost of a format.
void append_element(std::string& text, int value);

// Appends the elements of an array block at `column` (from 0) of a line: the first one
// right-aligned so that the comma after it falls in column `comma_column` (from 1), then the
// others "%5d," ten to a line, each line begun by a newline.
void append_numbers(std::string& text, std::span<const int> elements, std::size_t column,
                    std::size_t comma_column);

// Appends `n` records, record(i) giving the fields of record i: each record in braces, its
// numbers "%d" apart by commas, then a comma; twenty numbers (or one record) to a line, every
// line begun by a newline. Unpadded, the records of a large grammar take a fifth less text
// than the classic arrays.
template <std::size_t Fields, typename Record>
void append_records(std::string& text, std::size_t n, Record record) {
    const std::size_t per_line = std::max<std::size_t>(1, 20 / Fields);
    text.reserve(text.size() + n * (Fields * 7 + 3) + 8);
    char digits[16];
    for (std::size_t i = 0; i < n; ++i) {
        text += i % per_line == 0 ? "\n{" : "{";
        const std::array<int, Fields> fields = record(i);
        for (std::size_t k = 0; k < Fields; ++k) {
            const auto end = std::to_chars(digits, digits + sizeof digits, fields[k]).ptr;
            text.append(digits, end);
            text += k + 1 < Fields ? ',' : '}';
        }
        text += ',';
    }
}

}  // namespace grelk
