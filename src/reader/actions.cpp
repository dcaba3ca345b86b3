// actions.cpp: copies each semantic action to the action file as one case of the reduction
// switch, turning its value references into accesses of the parser's value stack.
//
// note [value references]
//
// n is the number of right-side symbols before the action. The C parser addresses the value
// of the rightmost of them as yyvsp[0], so $N is yyvsp[N - n]; the Java parser counts down
// from the top, so $N is val_peek(n - N). Once any tag has been read (typed mode), $$ and $N
// take the tag of the left side or of the N-th symbol; $<T> names the tag explicitly.

#include "reader/reader.h"

#include <cstdint>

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
void Reader::write_stack_ref(std::FILE* f, int n, int i, int tag) const {
    const int below = wrapped_difference(n, i);  // n - i
    const int offset = wrapped_negation(below);  // i - n
    if (tag == no_tag) {
        if (java)
            std::fprintf(f, "val_peek(%d)", below);
        else
            std::fprintf(f, "yyvsp[%d]", offset);
    } else {
        if (java)
            std::fprintf(f, "val_peek(%d).%s", below, tag_name(tag).c_str());
        else
            std::fprintf(f, "yyvsp[%d].%s", offset, tag_name(tag).c_str());
    }
}

bool Reader::copy_reference(std::FILE* f, int n) {
    const int d = at(cptr + 1);
    if (d == '<') {
        const int d_lineno = lineno;
        const LineCopy d_line = line;
        const std::size_t d_cptr = cptr;
        ++cptr;
        const int tag = get_tag();
        const int c = at(cptr);
        if (c == '$') {
            std::fprintf(f, "yyval.%s", tag_name(tag).c_str());
            ++cptr;
        } else if (is_digit(c)) {
            const int i = get_number();
            if (i > n) dollar_warning(diag, d_lineno, i);
            write_stack_ref(f, n, i, tag);
        } else if (c == '-' && is_digit(at(cptr + 1))) {
            ++cptr;
            write_stack_ref(f, n, wrapped_negation(get_number()), tag);
        } else {
            dollar_error(diag, d_lineno, d_line, d_cptr);
        }
        return true;
    }
    if (d == '$') {
        if (ntags() != 0) {
            const int tag = symtab[plhs[static_cast<std::size_t>(nrules)]].tag;
            if (tag == no_tag) untyped_lhs(diag, lineno);
            std::fprintf(f, "yyval.%s", tag_name(tag).c_str());
        } else {
            std::fputs("yyval", f);
        }
        cptr += 2;
        return true;
    }
    if (is_digit(d)) {
        ++cptr;
        const int i = get_number();
        if (ntags() != 0) {
            if (i <= 0 || i > n) unknown_rhs(diag, lineno, i);
            const bucket& bp = symtab[pitem[static_cast<std::size_t>(nitems + i - n - 1)]];
            if (bp.tag == no_tag) untyped_rhs(diag, lineno, i, bp.name);
            write_stack_ref(f, n, i, bp.tag);
        } else {
            if (i > n) dollar_warning(diag, lineno, i);
            write_stack_ref(f, n, i, no_tag);
        }
        return true;
    }
    if (d == '-') {
        cptr += 2;
        const int i = is_digit(at(cptr)) ? get_number() : 0;  // "$-" alone is $-0
        if (ntags() != 0) unknown_rhs(diag, lineno, wrapped_negation(i));
        write_stack_ref(f, n, wrapped_negation(i), no_tag);
        return true;
    }
    return false;
}

void Reader::copy_action() {
    const int a_lineno = lineno;
    const LineCopy a_line = line;
    const std::size_t a_cptr = cptr;

    if (last_was_action) insert_empty_rule();
    last_was_action = true;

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
        if (c == '$' && copy_reference(f, n)) continue;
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
