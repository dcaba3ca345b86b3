// chars.h: byte classes of the C locale, the same in every phase; bytes above 127 (and
// negative `char` values) are in none.
#pragma once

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

}  // namespace grelk
