// actions.cpp: copies each semantic action to the action file as one case of the reduction
// switch, turning its value references into accesses of the parser's value stack.
//
// note [value references]
//
// n is the number of right-side symbols before the action. The C parser addresses the value
// of the rightmost of them as yyvsp[0], so $N is yyvsp[N - n]; the Java parser counts down
// from the top, so $N is val_peek(n - N). Once any tag has been read (typed mode), $$ and $N
// take the tag of the left side or of the N-th symbol; $<T> names the tag explicitly.

#include "reader/reading.h"

namespace grelk {

void Reader::copy_action() {
    const int a_lineno = lineno;
    const LineCopy a_line = line;
    const std::size_t a_cptr = cptr;

    if (last_was_action) insert_empty_rule();
    last_was_action = true;

    std::FILE* f = run.action_file.fp;
    std::fprintf(f, "case %d:\n", nrules - 2);  // table rule number
    write_line_directive(f, lineno);
    if (at(cptr) == '=') ++cptr;

    int n = 0;
    for (int i = nitems - 1; pitem[static_cast<std::size_t>(i)] != no_symbol; --i) ++n;
    const bool java = options.jflag;

    // Writes the access of the value N places from the left of the right side.
    const auto stack_ref = [&](int i, int tag) {
        if (tag == no_tag) {
            if (java)
                std::fprintf(f, "val_peek(%d)", n - i);
            else
                std::fprintf(f, "yyvsp[%d]", i - n);
        } else {
            if (java)
                std::fprintf(f, "val_peek(%d).%s", n - i, tag_name(tag).c_str());
            else
                std::fprintf(f, "yyvsp[%d].%s", i - n, tag_name(tag).c_str());
        }
    };

    int depth = 0;
    for (;;) {
        int c = at(cptr);
        if (c == '$') {
            const int d = at(cptr + 1);
            if (d == '<') {
                const int d_lineno = lineno;
                const LineCopy d_line = line;
                const std::size_t d_cptr = cptr;
                ++cptr;
                const int tag = get_tag();
                c = at(cptr);
                if (c == '$') {
                    std::fprintf(f, "yyval.%s", tag_name(tag).c_str());
                    ++cptr;
                } else if (is_digit(c)) {
                    const int i = get_number();
                    if (i > n) dollar_warning(diag, d_lineno, i);
                    stack_ref(i, tag);
                } else if (c == '-' && is_digit(at(cptr + 1))) {
                    ++cptr;
                    stack_ref(-get_number(), tag);
                } else {
                    dollar_error(diag, d_lineno, d_line, d_cptr);
                }
                continue;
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
                continue;
            }
            if (is_digit(d)) {
                ++cptr;
                const int i = get_number();
                if (ntags() != 0) {
                    if (i <= 0 || i > n) unknown_rhs(diag, lineno, i);
                    const bucket& bp = symtab[pitem[static_cast<std::size_t>(nitems + i - n - 1)]];
                    if (bp.tag == no_tag) untyped_rhs(diag, lineno, i, bp.name);
                    stack_ref(i, bp.tag);
                } else {
                    if (i > n) dollar_warning(diag, lineno, i);
                    stack_ref(i, no_tag);
                }
                continue;
            }
            if (d == '-') {
                cptr += 2;
                const int i = is_digit(at(cptr)) ? get_number() : 0;  // "$-" alone is $-0
                if (ntags() != 0) unknown_rhs(diag, lineno, -i);
                stack_ref(-i, no_tag);
                continue;
            }
        }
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
        case '{':
            ++depth;
            break;
        case '}':
            if (--depth <= 0) {
                std::fputs("\nbreak;\n", f);
                return;
            }
            break;
        case '\'':
        case '"': {
            const int s_lineno = lineno;
            const LineCopy s_line = line;
            const std::size_t s_cptr = cptr - 1;
            const int quote = c;
            for (;;) {
                c = at(cptr++);
                std::putc(c, f);
                if (c == quote) break;
                if (c == '\n') unterminated_string(diag, s_lineno, s_line, s_cptr);
                if (c == '\\') {
                    c = at(cptr++);
                    std::putc(c, f);
                    if (c == '\n') {
                        get_line();
                        if (line.empty()) unterminated_string(diag, s_lineno, s_line, s_cptr);
                    }
                }
            }
            break;
        }
        case '/':
            c = at(cptr);
            if (c == '/') {
                // A line comment becomes a block comment that no "*/" inside can end early.
                std::putc('*', f);
                while ((c = at(++cptr)) != '\n') {
                    if (c == '*' && at(cptr + 1) == '/')
                        std::fputs("* ", f);
                    else
                        std::putc(c, f);
                }
                std::fputs("*/\n", f);
                get_line();
                if (line.empty()) unterminated_action(diag, a_lineno, a_line, a_cptr);
            } else if (c == '*') {
                const int c_lineno = lineno;
                const LineCopy c_line = line;
                const std::size_t c_cptr = cptr - 1;
                std::putc('*', f);
                ++cptr;
                for (;;) {
                    c = at(cptr++);
                    std::putc(c, f);
                    if (c == '*' && at(cptr) == '/') {
                        std::putc('/', f);
                        ++cptr;
                        break;
                    }
                    if (c == '\n') {
                        get_line();
                        if (line.empty()) unterminated_comment(diag, c_lineno, c_line, c_cptr);
                    }
                }
            }
            break;
        default:
            break;
        }
    }
}

}  // namespace grelk
