// java_packed_tables.cpp: the cost of the Java tables as array initialisers, which the parser
// model weighs against the limits of a class file, and the packed form that replaces them.
//
// note [Java class limits]
//
// A class file holds at most 65535 bytes of bytecode in one method, 65535 entries in its
// constant pool, and 65535 bytes in one string constant. The classic form of the tables
// fills yylhs .. yygindex, yyname and yyrule in the class initialiser and yytable and yycheck
// in a method each, and javac stores every element with code of its own: `dup`, the index,
// the value, the store. An index or a value costs 1 byte from -1 to 5, 2 to 127, 3 to 32767,
// and 3 for a constant loaded from the pool; a string costs 3 and null 1. This model gives
// javac's code lengths to the byte (bench/javac_limits.py measures both), so the rule is exact
// up to what the user's own code adds:
// - the class initialiser stays at least 2048 bytes under the limit (room for the static
//   initialisers of the user's code, which runs in the same method),
// - yytable() and yycheck(), which hold nothing else, stay 64 bytes under it,
// - the constant pool, counted as 1024 entries for the class itself and the user's code plus
//   two per distinct string, one per distinct number outside 16 bits and two per token
//   constant in the class, stays 4096 entries under it,
// - no string constant passes 65535 bytes.
// A grammar that keeps all four keeps its classic output byte for byte (at the benchmark
// grammar's rate, up to about 800 rules); past any of them every table is packed. The tables
// of the extended language count with the others; only yytokname, whose names may hold any
// character (a newline among them), is never packed: it is filled in a method of its own,
// which holds about 8000 names, and counts against that method's limit.
//
// note [packed numbers]
//
// A packed array is the count of its elements, then the elements, each number folded to an
// unsigned one (0, -1, 1, -2, ... become 0, 1, 2, 3, ...) and written in base 32, low digit
// first: a digit with more to follow is a character from ']' up, the last digit one from '#'
// up. Neither range holds a quote or a backslash, so the string constants need no escapes
// and hold one byte per character; a number below 16 takes one character and a state number
// of a large grammar three or four. The pieces are cut between numbers, 60000 characters
// each at most.

#include "output/java_packed_tables.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "output/elements.h"

namespace grelk {

namespace {

constexpr long code_limit = 65535;           // bytes of bytecode in one method
constexpr long initialiser_margin = 2048;    // bytes, for the user's static initialisers
constexpr long method_margin = 64;           // bytes
constexpr long pool_limit = 65535;           // constant pool entries
constexpr long pool_base = 1024;             // entries of the class itself and the user's code
constexpr long pool_margin = 4096;           // entries
constexpr long string_limit = 65535;         // bytes of one string constant
constexpr std::size_t number_piece = 60000;  // characters of one packed number string
constexpr std::size_t text_piece = 30000;    // source bytes of one packed name string

constexpr char final_digit = '#';  // '#' .. 'B'
constexpr char more_digit = ']';   // ']' .. '|'

// The bytes of bytecode that push `value`.
long push_cost(long value) {
    if (-1 <= value && value <= 5) return 1;
    if (-128 <= value && value <= 127) return 2;
    return 3;  // sipush, or ldc_w of a pooled constant
}

// The code that creates an array of n elements and stores it in a static field.
long array_cost(long n) { return push_cost(n) + 3 + 3; }

long numbers_cost(std::span<const int> elements) {
    long cost = array_cost(static_cast<long>(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i)
        cost += 1 + push_cost(static_cast<long>(i)) + push_cost(elements[i]) + 1;
    return cost;
}

long strings_cost(const std::vector<std::string>& entries) {
    long cost = array_cost(static_cast<long>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        cost += 1 + push_cost(static_cast<long>(i)) + (entries[i].empty() ? 1 : 3) + 1;
    return cost;
}

// The bytes that the string literal text `source` (the text between its quotes, with the
// escapes that name_entry writes) takes in a class file, in its modified UTF-8: an escape is
// one byte, a zero byte two, a four-byte UTF-8 character six (two surrogates), any other
// byte one.
long class_file_bytes(std::string_view source) {
    long bytes = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const auto c = static_cast<unsigned char>(source[i]);
        if (c == '\\' && i + 1 < source.size()) {
            ++i;
            ++bytes;
        } else if (c == 0) {
            bytes += 2;
        } else if (c >= 0xF0) {
            bytes += 6;
            i += 3;
        } else {
            ++bytes;
        }
    }
    return bytes;
}

// The length of the source atom at `at`: an escape, a whole UTF-8 character or one byte.
std::size_t atom_length(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t n = 1;
    if (c == '\\') {
        n = 2;
    } else if (c >= 0xC0) {
        while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            ++n;
    }
    return std::min(n, text.size() - at);
}

// `pieces` as the arguments of a call: each a string constant, one a line.
std::string quoted_pieces(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (!text.empty()) text += ",\n";
        text += '"';
        text += piece;
        text += '"';
    }
    return text;
}

}  // namespace

JavaExtendedTables java_extended_tables(const Grammar& g) {
    JavaExtendedTables x;
    if (!g.extended) return x;
    const ParserInterface& i = g.interface;
    x.token_names = i.parse_error != ErrorMessages::SIMPLE;
    x.states = !i.destructors.empty();
    x.token_codes = x.token_names || x.states || !i.printers.empty();
    x.token_table = i.token_table;
    return x;
}

bool java_arrays_fit(const Options& o, const Grammar& g, const ParserModel& m) {
    const ParserArrays& a = m.arrays;
    const TraceTables& names = m.trace;
    const JavaExtendedTables x = java_extended_tables(g);
    const std::span<const int> yylhs(a.yylhs), yylen(a.yylen), yydefred(a.yydefred);
    // the arrays of the class initialiser
    std::vector<std::span<const int>> numbers = {yylhs,      yylen,      yydefred,  a.yydgoto,
                                                 a.yysindex, a.yyrindex, a.yygindex};
    if (x.token_codes) numbers.emplace_back(m.token_codes);
    if (x.states) numbers.emplace_back(m.accessing_symbols);
    std::vector<const std::vector<std::string>*> texts = {&names.names, &names.rules};
    if (x.token_table) texts.push_back(&m.token_table);
    // Every element takes 4 bytes at least: a large grammar is decided without counting.
    long elements = 0;
    for (const std::span<const int> v : numbers) elements += static_cast<long>(v.size());
    for (const std::vector<std::string>* t : texts) elements += static_cast<long>(t->size());
    if (4 * elements > code_limit || 4 * static_cast<long>(a.yytable.size()) > code_limit)
        return false;
    long initialiser = 0;
    for (const std::span<const int> v : numbers) initialiser += numbers_cost(v);
    for (const std::vector<std::string>* t : texts) initialiser += strings_cost(*t);
    // the calls of yytable() and yycheck() (and of yytokname()), the return
    initialiser += 3 + 3 + 1 + (x.token_names ? 3 : 0);
    const long yytable = numbers_cost(a.yytable) + 1;
    const long yycheck = numbers_cost(a.yycheck) + 1;
    if (initialiser > code_limit - initialiser_margin || yytable > code_limit - method_margin ||
        yycheck > code_limit - method_margin)
        return false;  // the code alone does not fit: no need to count the constants

    std::set<std::string_view> strings;
    for (const std::vector<std::string>* t : texts)
        for (const std::string& s : *t)
            if (!s.empty()) strings.insert(s);
    if (x.token_names)
        for (const std::string& s : m.token_messages) strings.insert(s);
    std::set<int> wide;
    numbers.insert(numbers.end(), {a.yytable, a.yycheck});
    for (const std::span<const int> v : numbers) {
        for (const int e : v)
            if (!fits_short(e)) wide.insert(e);
    }
    long constants =
        pool_base + 2 * static_cast<long>(strings.size()) + static_cast<long>(wide.size());
    if (!o.dflag) constants += 2L * (g.ntokens - 1);  // the token constants, YYERRCODE too
    long longest_string = 0;
    for (const std::string_view s : strings)
        longest_string = std::max(longest_string, class_file_bytes(s));
    return constants <= pool_limit - pool_margin && longest_string <= string_limit;
}

void append_packed(std::string& text, int value) {
    uint32_t u = (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
    while (u >= 32) {
        text += static_cast<char>(more_digit + (u & 31));
        u >>= 5;
    }
    text += static_cast<char>(final_digit + u);
}

std::vector<std::string> string_pieces(const std::string& text, std::size_t limit) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size() || pieces.empty()) {
        std::size_t end = start;
        while (end < text.size()) {
            const std::size_t n = atom_length(text, end);
            if (end + n - start > limit) break;
            end += n;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string packed_numbers(std::span<const int> elements) {
    std::vector<std::string> pieces(1);
    append_packed(pieces.back(), static_cast<int>(elements.size()));
    for (const int e : elements) {
        if (pieces.back().size() + 8 > number_piece) pieces.emplace_back();
        append_packed(pieces.back(), e);
    }
    return quoted_pieces(pieces);
}

const char* unpack_method(std::span<const int> elements) {
    return fits_short(elements) ? "yyunpack_short" : "yyunpack";
}

std::string packed_entries(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += "\\n";
        text += entries[i];
    }
    return quoted_pieces(string_pieces(text, text_piece));
}

}  // namespace grelk
