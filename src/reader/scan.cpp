// scan.cpp: the lexical layer over the grammar text: lines, white space and comments, percent
// keywords, names, quoted literals, numbers and type tags.

#include "reader/reader.h"

#include <cstdint>
#include <limits>
#include <string>

namespace grelk {

void Reader::set_input(std::string text) {
    input = std::move(text);
    input_size = input.size();
    if (!input.empty() && input.back() != '\n') input += '\n';
    next_line = 0;
}

void Reader::read_input() {
    std::string text;
    char block[8192];
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, run.input_file);
        if (n == 0) break;
        text.append(block, n);
    }
    // A grammar cut short by a read error is never taken for a whole one.
    if (std::ferror(run.input_file)) read_error(diag, options.input_file_name);
    set_input(std::move(text));
}

void Reader::get_line() {
    if (saw_eof || next_line >= input.size()) {
        line = {};
        cptr = 0;
        saw_eof = true;
        return;
    }
    ++lineno;
    const std::size_t end = input.find('\n', next_line) + 1;  // `input` ends with a newline
    line = std::string_view(input).substr(next_line, end - next_line);
    next_line = end;
    cptr = 0;
}

void Reader::skip_comment() {
    const int st_lineno = lineno;
    const LineCopy st_line = line;
    const std::size_t st_cptr = cptr;
    std::size_t s = cptr + 2;
    for (;;) {
        if (at(s) == '*' && at(s + 1) == '/') {
            cptr = s + 2;
            return;
        }
        if (at(s) == '\n') {
            get_line();
            if (line.empty()) unterminated_comment(diag, st_lineno, st_line, st_cptr);
            s = 0;
        } else {
            ++s;
        }
    }
}

int Reader::nextc() {
    if (line.empty()) {
        get_line();
        if (line.empty()) return -1;
    }
    for (;;) {
        const int c = at(cptr);
        switch (c) {
        case '\n':
            get_line();
            if (line.empty()) return -1;
            break;
        case ' ':
        case '\t':
        case '\v':
        case '\f':
        case '\r':
        case ',':
        case ';': ++cptr; break;
        case '\\': return '%';  // a backslash stands for a percent sign
        case '/':
            if (at(cptr + 1) == '*') {
                skip_comment();
                break;
            }
            if (at(cptr + 1) == '/') {
                get_line();
                if (line.empty()) return -1;
                break;
            }
            return c;
        default: return c;
        }
    }
}

std::string Reader::word_at(std::size_t from, bool fold) const {
    std::string word;
    for (std::size_t i = from;; ++i) {
        const int c = at(i);
        if (!is_name_char(c) && !(c == '-' && is_letter(at(i + 1)))) return word;
        word += static_cast<char>(fold ? to_lower(c) : c);
    }
}

Keyword Reader::keyword() {
    const std::size_t t_cptr = cptr;
    // A word of the extended language, dashes and all (%token-table); any other word is read
    // as the classic reader always has.
    const std::string word = word_at(cptr + 1);
    if (is_extended_directive(word)) {
        cache = word;
        cptr += 1 + word.size();
        return Keyword::EXTENDED;
    }
    int c = at(++cptr);
    if (is_letter(c)) {
        cache.clear();
        while (is_name_char(c)) {
            cache += static_cast<char>(to_lower(c));
            c = at(++cptr);
        }
        if (cache == "token" || cache == "term") return Keyword::TOKEN;
        if (cache == "left") return Keyword::LEFT;
        if (cache == "right") return Keyword::RIGHT;
        if (cache == "nonassoc" || cache == "binary") return Keyword::NONASSOC;
        if (cache == "type") return Keyword::TYPE;
        if (cache == "start") return Keyword::START;
        if (cache == "union") return Keyword::UNION;
        if (cache == "ident") return Keyword::IDENT;
        if (cache == "expect") {
            // "%expect-rr": the one keyword with a dash, folded like the others.
            if (c == '-' && to_lower(at(cptr + 1)) == 'r' && to_lower(at(cptr + 2)) == 'r' &&
                !is_name_char(at(cptr + 3))) {
                cptr += 3;
                return Keyword::EXPECT_RR;
            }
            return Keyword::EXPECT;
        }
    } else {
        ++cptr;
        switch (c) {
        case '{': return Keyword::TEXT;
        case '%':
        case '\\': return Keyword::MARK;
        case '<': return Keyword::LEFT;
        case '>': return Keyword::RIGHT;
        case '0': return Keyword::TOKEN;
        case '2': return Keyword::NONASSOC;
        default: break;
        }
    }
    syntax_error(diag, lineno, line, t_cptr);
}

namespace {

int hexval(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The text of `bytes` between `quote`s, escaped so that it prints as a C literal would be
// written.
std::string quoted_name(const std::string& bytes, char quote) {
    std::string name(1, quote);
    for (const char ch : bytes) {
        const int c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == quote) {
            name += '\\';
            name += ch;
        } else if (is_printable(c)) {
            name += ch;
        } else {
            name += '\\';
            switch (c) {
            case 7: name += 'a'; break;
            case 8: name += 'b'; break;
            case 9: name += 't'; break;
            case 10: name += 'n'; break;
            case 11: name += 'v'; break;
            case 12: name += 'f'; break;
            case 13: name += 'r'; break;
            default:
                name += static_cast<char>('0' + c / 64);
                name += static_cast<char>('0' + c / 8 % 8);
                name += static_cast<char>('0' + c % 8);
                break;
            }
        }
    }
    name += quote;
    return name;
}

// The name of a literal: quoted with ' for one byte and " otherwise.
std::string literal_name(const std::string& bytes) {
    return quoted_name(bytes, bytes.size() == 1 ? '\'' : '"');
}

}  // namespace

std::string alias_name(const std::string& bytes) { return quoted_name(bytes, '"'); }

namespace {

bool is_reserved(const std::string& name) {
    if (name == "." || name == "$accept" || name == "$end") return true;
    if (name.size() < 3 || name[0] != '$' || name[1] != '$') return false;
    for (std::size_t i = 2; i < name.size(); ++i)
        if (!is_digit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

int Reader::get_quoted(std::string& bytes) {
    const int s_lineno = lineno;
    const LineCopy s_line = line;
    const std::size_t s_cptr = cptr;
    const int quote = at(cptr++);
    bytes.clear();
    for (;;) {
        int c = at(cptr++);
        if (c == quote) break;
        if (c == '\n') unterminated_string(diag, s_lineno, s_line, s_cptr);
        if (c == '\\') {
            const std::size_t c_cptr = cptr - 1;
            c = at(cptr++);
            switch (c) {
            case '\n':
                get_line();
                if (line.empty()) unterminated_string(diag, s_lineno, s_line, s_cptr);
                continue;
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7': {
                int n = c - '0';
                for (int more = 0; more < 2 && is_octal(at(cptr)); ++more)
                    n = 8 * n + (at(cptr++) - '0');
                if (n > 255) illegal_character(diag, lineno, line, c_cptr);
                c = n;
                break;
            }
            case 'x': {
                int n = hexval(at(cptr));
                if (n < 0) illegal_character(diag, lineno, line, c_cptr);
                ++cptr;
                for (int d; (d = hexval(at(cptr))) >= 0; ++cptr) {
                    n = 16 * n + d;
                    if (n > 255) illegal_character(diag, lineno, line, c_cptr);
                }
                c = n;
                break;
            }
            case 'a': c = 7; break;
            case 'b': c = 8; break;
            case 'f': c = 12; break;
            case 'n': c = 10; break;
            case 'r': c = 13; break;
            case 't': c = 9; break;
            case 'v': c = 11; break;
            default: break;  // the character stands for itself
            }
        }
        bytes += static_cast<char>(c);
    }
    return quote;
}

int Reader::get_literal() {
    std::string bytes;
    const int quote = get_quoted(bytes);
    // A one-byte string is the character literal, unless it is a token's alias.
    if (quote == '"' && bytes.size() == 1 && extended) {
        const int alias = symtab.find(alias_name(bytes));
        if (alias != no_symbol) return alias;
    }
    cache = literal_name(bytes);
    const int sym = symtab.lookup(cache);
    bucket& bp = symtab[sym];
    bp.symbol_class = TERM;
    if (bytes.size() == 1 && bp.value == UNDEFINED)
        bp.value = static_cast<int>(static_cast<unsigned char>(bytes[0]));
    return sym;
}

int Reader::take_symbol(int c) {
    int sym;
    if (is_name_start(c))
        sym = get_name();
    else if (c == '\'' || c == '"')
        sym = get_literal();
    else
        return no_symbol;
    const int token = symtab[sym].alias_of;
    return token != no_symbol ? token : sym;
}

int Reader::get_name() {
    cache.clear();
    while (is_name_char(at(cptr))) cache += static_cast<char>(at(cptr++));
    if (is_reserved(cache)) used_reserved(diag, lineno, cache);
    // The extended language's names of the end of input and of the error token.
    if (cache == "YYerror") {
        extended = true;
        return symtab.first_symbol;
    }
    if (cache == "YYEOF") {
        extended = true;
        if (end_bucket == no_symbol) {
            end_bucket = symtab.make_bucket("YYEOF");
            symtab[end_bucket].symbol_class = TERM;
            symtab[end_bucket].value = 0;
        }
        return end_bucket;
    }
    return symtab.lookup(cache);
}

// Decimal digits in 32-bit arithmetic that wraps without a check.
int Reader::get_number() {
    uint32_t n = 0;
    while (is_digit(at(cptr))) n = 10 * n + static_cast<uint32_t>(at(cptr++) - '0');
    return static_cast<int>(n);
}

// Decimal digits of a declared number (a token value, a %expect count); -1 when the number
// is past the largest int, so that no value is misread by wrapping.
// At the first character after a tag's name that is not its ">": reads on through the rest of a
// C++ type into the cache, to the ">" that closes the tag (left under cptr). False, leaving
// cptr anywhere, when the text is no type: a type has "::", angle brackets, "*" or "&", so
// that "<x y>" stays an illegal tag.
bool Reader::read_type_tag() {
    int depth = 0;
    bool type = false;
    for (;;) {
        const int c = at(cptr);
        if (c == '>') {
            if (depth == 0) break;
            --depth;
        } else if (c == '<') {
            ++depth;
        } else if (!is_name_char(c) && c != ':' && c != '*' && c != '&' && c != ' ' && c != ',' &&
                   c != '(' && c != ')' && c != '[' && c != ']') {
            return false;
        }
        type = type || c == ':' || c == '<' || c == '*' || c == '&';
        cache += static_cast<char>(c);
        ++cptr;
    }
    while (!cache.empty() && cache.back() == ' ') cache.pop_back();
    return type;
}

int Reader::get_value() {
    int64_t n = 0;
    while (is_digit(at(cptr))) {
        n = 10 * n + (at(cptr++) - '0');
        if (n > std::numeric_limits<int>::max()) n = std::numeric_limits<int>::max() + int64_t{1};
    }
    return n > std::numeric_limits<int>::max() ? -1 : static_cast<int>(n);
}

int Reader::get_tag(bool selector) {
    const int t_lineno = lineno;
    const LineCopy t_line = line;
    const std::size_t t_cptr = cptr;
    ++cptr;
    int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (selector && (c == '>' || (c == '*' && at(cptr + 1) == '>'))) {
        cptr += c == '>' ? 1 : 2;
        return c == '>' ? empty_tag : any_tag;
    }
    if (!is_letter(c) && c != '_' && c != '$' && c != ':')
        illegal_tag(diag, t_lineno, t_line, t_cptr);
    cache.clear();
    while (is_name_char(at(cptr))) cache += static_cast<char>(at(cptr++));
    c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != '>') {
        // A C++ type (std::vector<int>, Node *): the text up to the ">" that closes the tag.
        if (!read_type_tag()) illegal_tag(diag, t_lineno, t_line, t_cptr);
        extended = true;
    }
    ++cptr;
    for (std::size_t i = 0; i < tag_table.size(); ++i)
        if (tag_table[i] == cache) return static_cast<int>(i);
    tag_table.push_back(cache);
    return static_cast<int>(tag_table.size()) - 1;
}

}  // namespace grelk
