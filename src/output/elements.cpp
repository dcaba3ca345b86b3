// elements.cpp: the text of array elements.

#include "output/elements.h"

#include <cassert>
#include <cstdint>
#include <cstdio>

namespace grelk {

// An empty span passes, so element_type gives "short" for an array without elements.
bool fits_short(std::span<const int> elements) {
    for (const int e : elements)
        if (!fits_short(e)) return false;
    return true;
}

const char* element_type(std::span<const int> elements) {
    return fits_short(elements) ? "short" : "int";
}

std::string string_entries(const std::vector<std::string>& texts) {
    std::string out;
    // Starting full makes even an empty first text (80 + 3) open a new line.
    std::size_t width = 80;
    for (const std::string& t : texts) {
        // The 3 are two quotes and the comma.
        const std::size_t w = t.size() + 3;
        width += w;
        if (width > 80) {
            out += '\n';
            width = w;
        }
        out += '"' + t + "\",";
    }
    return out;
}

void add_arrays(Fill& f, const ParserArrays& a) {
    f.numbers.insert({
        {"YYLHS", a.yylhs},
        {"YYLEN", a.yylen},
        {"YYDEFRED", a.yydefred},
        {"YYDGOTO", a.yydgoto},
        {"YYSINDEX", a.yysindex},
        {"YYRINDEX", a.yyrindex},
        {"YYGINDEX", a.yygindex},
        {"YYTABLE", a.yytable},
        {"YYCHECK", a.yycheck},
    });
    // This covers every array already in f.numbers, so arrays the caller put there earlier get a
    // type too.
    for (const auto& [name, elements] : f.numbers)
        f.values[name + "_TYPE"] = element_type(elements);
}

void append_element(std::string& text, int value) {
    char field[16];  // right-aligned digits, then ','
    int start = 15;
    field[start] = ',';
    // The magnitude as unsigned, so that the most negative int has one too.
    const auto bits = static_cast<uint32_t>(value);
    // For -2147483648, negating the unsigned bits modulo 2^32 gives 2147483648, which no int
    // holds.
    uint32_t magnitude = value < 0 ? 0u - bits : bits;
    // The body runs once even for 0, which so prints as "0".
    do {
        field[--start] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) field[--start] = '-';
    while (start > 10) field[--start] = ' ';  // at least five columns
    // For 42 the digits start at 13 and blanks fill back to 10, giving "   42,"; longer numbers
    // get no padding.
    text.append(field + start, field + 16);
}

void append_numbers(std::string& text, std::span<const int> elements, std::size_t column,
                    std::size_t comma_column) {
    assert(!elements.empty());
    text.reserve(text.size() + elements.size() * 6 + 80);
    // With column 4 and comma_column 12 the width is 7: the number fills columns 5 to 11. The test
    // keeps the unsigned subtraction from wrapping.
    const int width = comma_column > column + 1 ? static_cast<int>(comma_column - column - 1) : 0;
    char first[64];
    const int n = std::snprintf(first, sizeof first, "%*d,", width, elements[0]);
    text.append(first, static_cast<std::size_t>(n));
    for (std::size_t i = 1; i < elements.size(); ++i) {
        // Lines begin at i = 1, 11, 21, since element 0 stands apart.
        if ((i - 1) % 10 == 0) text += '\n';
        append_element(text, elements[i]);  // "%5d,"
    }
}

}  // namespace grelk
