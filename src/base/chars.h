// chars.h: byte classes of the C locale, the same in every phase; bytes above 127 (and
// negative `char` values) are in none.
#pragma once

#include <string_view>

namespace grelk {

inline bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
inline bool is_octal(int c) { return c >= '0' && c <= '7'; }
inline bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_printable(int c) { return c >= ' ' && c < 127; }
inline int to_lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Grammar names: a letter, underscore, dot or dollar, then those or digits.
inline bool is_name_start(int c) { return is_letter(c) || c == '_' || c == '.' || c == '$'; }
inline bool is_name_char(int c) { return is_name_start(c) || is_digit(c); }

// C and Java identifiers of generated names: a letter, underscore or dollar, then those or
// digits.
inline bool starts_identifier(int c) { return is_letter(c) || c == '_' || c == '$'; }
inline bool continues_identifier(int c) { return starts_identifier(c) || is_digit(c); }

// A C identifier, as a prefix of the parser's names must be to stand before the rest of a
// name: a letter or an underscore, then those or digits.
inline bool c_identifier(std::string_view s) {
    if (s.empty() || !(is_letter(s[0]) || s[0] == '_')) return false;
    for (char c : s)
        if (!(is_letter(c) || is_digit(c) || c == '_')) return false;
    return true;
}

// The escape that stands for byte `c` in a name shown in a message, a line directive or a
// comment: a newline, a carriage return and a tab by their letters, other control characters
// and DEL (with `ascii`, the bytes above 127 too) as three octal digits, which no digit after
// them can extend. Writes it to `out` and returns its length, or 0 for a byte kept as it is.
inline int escape_byte(unsigned char c, bool ascii, char out[4]) {
    out[0] = '\\';
    switch (c) {
    case '\n': out[1] = 'n'; return 2;
    case '\r': out[1] = 'r'; return 2;
    case '\t': out[1] = 't'; return 2;
    default: break;
    }
    if (c >= ' ' && c != 127 && (c < 128 || !ascii)) return 0;
    out[1] = static_cast<char>('0' + (c >> 6));
    out[2] = static_cast<char>('0' + ((c >> 3) & 7));
    out[3] = static_cast<char>('0' + (c & 7));
    return 4;
}

}  // namespace grelk
