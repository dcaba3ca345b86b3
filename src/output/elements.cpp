// elements.cpp: the text of array elements.

#include "output/elements.h"

#include <cassert>
#include <cstdint>
#include <cstdio>

namespace grelk {

bool fits_short(std::span<const int> elements) {
    for (const int e : elements)
        if (!fits_short(e)) return false;
    return true;
}

const char* element_type(std::span<const int> elements) {
    return fits_short(elements) ? "short" : "int";
}

void append_element(std::string& text, int value) {
    char field[16];  // right-aligned digits, then ','
    int start = 15;
    field[start] = ',';
    // The magnitude as unsigned, so that the most negative int has one too.
    const auto bits = static_cast<uint32_t>(value);
    uint32_t magnitude = value < 0 ? 0u - bits : bits;
    do {
        field[--start] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) field[--start] = '-';
    while (start > 10) field[--start] = ' ';  // at least five columns
    text.append(field + start, field + 16);
}

void output_array(Writer& w, const char* header, std::span<const int> elements, bool close) {
    assert(!elements.empty());
    std::string text;
    text.reserve(elements.size() * 6 + 80);
    char buf[160];
    std::snprintf(buf, sizeof buf, header, elements[0]);
    text += buf;
    int count = 10;  // elements on the current line; the header line counts as full
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (count >= 10) {
            text += '\n';
            count = 1;
        } else {
            ++count;
        }
        append_element(text, elements[i]);  // "%5d,"
    }
    if (close) text += "\n};\n";
    w.put(text);
}

}  // namespace grelk
