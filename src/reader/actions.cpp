// actions.cpp: copies each semantic action to the action file as one case of the reduction
// switch, turning its value references into accesses of the parser's value stack.
//
// note [value references]
//
// n is the number of right-side symbols before the action. The C parser addresses the value
// of the rightmost of them as yyvsp[0], so $N is yyvsp[N - n]; the Java parser counts down
// from the top, so $N is val_peek(n - N). Once any tag has been read (typed mode), $$ and $N
// take the tag of the left side or of the N-th symbol; $<T> names the tag explicitly.
//
// note [named references]
//
// The extended language also names positions: `$name` and `$[name]` (for a name with dots or
// dashes) refer to the position a `[name]` after a symbol or an action gave that name, or else
// to the one position whose symbol has that name; the left side is position 0, so its name
// means $$. A position given a name is known by that name only. `$<T>name` names the tag as
// `$<T>N` does. A name that refers to several positions is an error, and so is one that refers
// to none once the grammar uses the extended language; before that, `$name` is copied as
// written, as the classic reader always has (a `$` may begin a C or Java identifier).
//
// note [location references]
//
// `@$`, `@N` and `@name` (also `@[name]`) are the locations of the positions that `$$`, `$N`
// and `$name` name: yyloc, the location of the result that the parser computes before the
// action, and yylsp[N - n] on the location stack, which the parser keeps beside the value
// stack once any action refers to a location. A name that names no position is left as it is,
// since `@` begins no C text and a Java annotation is written so; `@[name]` names a position
// or is an error. The Java parser keeps no locations, and refuses them.

#include "reader/reader.h"

#include <cstdint>
#include <string>

namespace grelk {

namespace {

// Reference numbers are 32-bit and wrap, like the numbers they are read as.
int wrapped_difference(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int wrapped_negation(int a) { return wrapped_difference(0, a); }

}  // namespace

// Writes the value of the i-th right-side symbol of n (i <= 0: below the rule), typed when
// `tag` is given; see note [value references].
void Reader::write_stack_ref(const Sink& out, int n, int i, int tag) const {
    const int below = wrapped_difference(n, i);  // n - i
    const int offset = wrapped_negation(below);  // i - n
    std::string ref =
        java ? "val_peek(" + std::to_string(below) + ")" : "yyvsp[" + std::to_string(offset) + "]";
    if (tag != no_tag) ref += "." + tag_name(tag);
    out.put(ref);
}

// $$, or $<tag>$ when `tag` is given: in typed mode $$ takes the tag of the action (a typed
// mid-rule action's) or of the left side.
void Reader::write_value_ref(const Sink& out, int tag) const {
    if (tag == no_tag && ntags() != 0) {
        tag = action_tag != no_tag ? action_tag
                                   : symtab[rules[static_cast<std::size_t>(nrules)].lhs].tag;
        if (tag == no_tag) untyped_lhs(diag, lineno);
    }
    out.put(tag == no_tag ? std::string("yyval") : "yyval." + tag_name(tag));
}

// $i of n, or $<tag>i when `tag` is given; in typed mode $i takes its symbol's tag.
void Reader::write_position_ref(const Sink& out, int n, int i, int tag) const {
    if (tag == no_tag && ntags() != 0) {
        if (i <= 0 || i > n) unknown_rhs(diag, lineno, i);
        const bucket& bp = symtab[pitem[static_cast<std::size_t>(nitems + i - n - 1)]];
        if (bp.tag == no_tag) untyped_rhs(diag, lineno, i, bp.name);
        tag = bp.tag;
    } else if (i > n) {
        dollar_warning(diag, lineno, i);
    }
    write_stack_ref(out, n, i, tag);
}

// see note [named references]
int Reader::named_position(const std::string& name, int n, bool ambiguity, char sigil) const {
    int found = -1;
    int count = 0;
    for (int i = 0; i <= n; ++i) {
        const std::string& given = position_names[static_cast<std::size_t>(i)];
        const int sym = i == 0 ? rules[static_cast<std::size_t>(nrules)].lhs
                               : pitem[static_cast<std::size_t>(nitems + i - n - 1)];
        if (given.empty() ? symtab[sym].name == name : given == name) {
            found = i;
            ++count;
        }
    }
    if (count > 1) {
        if (ambiguity) ambiguous_reference(diag, lineno, sigil + name);
        return -1;
    }
    return found;
}

namespace {

// A name after "$" or "@": letters, digits and underscores, or anything up to "]" in brackets.
// Returns the length read from `from` (0: no name), the name in `name`.
std::size_t reference_name(const Reader& r, std::size_t from, std::string& name) {
    name.clear();
    if (r.at(from) == '[') {
        std::size_t i = from + 1;
        while (r.at(i) != ']' && r.at(i) != '\n') name += static_cast<char>(r.at(i++));
        return r.at(i) == ']' && !name.empty() ? i + 1 - from : 0;
    }
    if (!is_letter(r.at(from)) && r.at(from) != '_') return 0;
    std::size_t i = from;
    while (is_letter(r.at(i)) || is_digit(r.at(i)) || r.at(i) == '_')
        name += static_cast<char>(r.at(i++));
    return i - from;
}

}  // namespace

bool Reader::copy_reference(const Sink& out, int n) {
    const int d = at(cptr + 1);
    std::string name;
    if (d == '<') {
        const int d_lineno = lineno;
        const LineCopy d_line = line;
        const std::size_t d_cptr = cptr;
        ++cptr;
        const int tag = get_tag();
        const int c = at(cptr);
        if (c == '$') {
            write_value_ref(out, tag);
            ++cptr;
        } else if (is_digit(c)) {
            const int i = get_number();
            if (i > n) dollar_warning(diag, d_lineno, i);
            write_stack_ref(out, n, i, tag);
        } else if (c == '-' && is_digit(at(cptr + 1))) {
            ++cptr;
            write_stack_ref(out, n, wrapped_negation(get_number()), tag);
        } else if (const std::size_t length = reference_name(*this, cptr, name)) {
            const int i = named_position(name, n, extended);
            if (i < 0 && !extended) dollar_error(diag, d_lineno, d_line, d_cptr);
            if (i < 0) unknown_reference(diag, lineno, "$" + name);
            extended = true;
            cptr += length;
            if (i == 0)
                write_value_ref(out, tag);
            else
                write_stack_ref(out, n, i, tag);
        } else {
            dollar_error(diag, d_lineno, d_line, d_cptr);
        }
        return true;
    }
    if (d == '$') {
        write_value_ref(out, no_tag);
        cptr += 2;
        return true;
    }
    if (is_digit(d)) {
        ++cptr;
        write_position_ref(out, n, get_number(), no_tag);
        return true;
    }
    if (d == '-') {
        cptr += 2;
        const int i = is_digit(at(cptr)) ? get_number() : 0;  // "$-" alone is $-0
        if (ntags() != 0) unknown_rhs(diag, lineno, wrapped_negation(i));
        write_stack_ref(out, n, wrapped_negation(i), no_tag);
        return true;
    }
    if (const std::size_t length = reference_name(*this, cptr + 1, name)) {
        const int i = named_position(name, n, true);
        if (i < 0) {
            if (!extended && d != '[') return false;  // a classic name that begins with "$"
            unknown_reference(diag, lineno, "$" + name);
        }
        extended = true;
        cptr += 1 + length;
        if (i == 0)
            write_value_ref(out, no_tag);
        else
            write_position_ref(out, n, i, no_tag);
        return true;
    }
    return false;
}

// see note [location references]
bool Reader::copy_location(const Sink& out, int n) {
    const std::size_t at_sign = cptr;
    const int d = at(cptr + 1);
    int i = 0;            // the position referred to
    bool result = false;  // @$, or the name of the left side
    if (d == '$') {
        result = true;
        cptr += 2;
    } else if (is_digit(d) || (d == '-' && is_digit(at(cptr + 2)))) {
        cptr += d == '-' ? 2 : 1;
        i = get_number();
        if (d == '-') i = wrapped_negation(i);
    } else {
        std::string name;
        const std::size_t length = reference_name(*this, cptr + 1, name);
        if (length == 0) return false;
        i = named_position(name, n, true, '@');
        if (i < 0) {
            // "@name" that names no position is left as it is (a Java annotation, say)
            if (d != '[') return false;
            unknown_reference(diag, lineno, "@" + name);
        }
        result = i == 0;
        cptr += 1 + length;
    }
    if (java)
        java_unsupported(diag, lineno,
                         std::string(line.substr(at_sign, cptr - at_sign)) + " (a location)");
    extended = true;
    g.interface.locations = true;
    if (result)
        out.put("yyloc");
    else
        out.put("yylsp[" + std::to_string(wrapped_difference(i, n)) + "]");
    return true;
}

void Reader::copy_action(int tag) {
    const int a_lineno = lineno;
    const LineCopy a_line = line;
    const std::size_t a_cptr = cptr;

    if (last_was_action) insert_empty_rule();
    last_was_action = true;
    action_tag = tag;

    const Sink out{run.action_file.fp};
    std::FILE* f = out.first;
    g.action_cases.push_back(std::ftell(f));
    std::fprintf(f, "case %d:\n", nrules - 2);  // table rule number
    write_line_directive(f, lineno);
    if (at(cptr) == '=') ++cptr;

    int n = 0;  // right-side symbols before the action
    for (int i = nitems - 1; pitem[static_cast<std::size_t>(i)] != no_symbol; --i) ++n;

    int depth = 0;
    for (;;) {
        int c = at(cptr);
        if (c == '$' && copy_reference(out, n)) continue;
        if (c == '@' && copy_location(out, n)) continue;
        if (is_letter(c) || c == '_' || c == '$') {
            // A name, so a "$" directly after a name character is never a reference.
            do {
                std::putc(c, f);
                c = at(++cptr);
            } while (is_letter(c) || is_digit(c) || c == '_' || c == '$');
            continue;
        }

        std::putc(c, f);
        ++cptr;
        switch (c) {
        case '\n':
            get_line();
            if (line.empty()) unterminated_action(diag, a_lineno, a_line, a_cptr);
            break;
        case ';':
            if (depth <= 0) {
                std::fputs("\nbreak;\n", f);
                return;
            }
            break;
        case '{': ++depth; break;
        case '}':
            if (--depth <= 0) {
                std::fputs("\nbreak;\n", f);
                return;
            }
            break;
        default: copy_string_or_comment(out, c); break;
        }
    }
}

}  // namespace grelk
