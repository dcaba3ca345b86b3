// copying.cpp: copies strings, character constants and comments of user text (code blocks,
// the union, actions) so that nothing inside them is taken for the end of the text.

#include "reader/reader.h"

namespace grelk {

void Reader::copy_string_or_comment(const Sink& out, int c) {
    if (c == '\'' || c == '"') {
        copy_quoted(out, c);
    } else if (c == '/') {
        if (at(cptr) == '/')
            copy_line_comment(out);
        else if (at(cptr) == '*')
            copy_comment(out);
    }
}

// A backslash takes the next character with it; a backslash and a line end continue the
// string on the next line, a line end alone is an error at the opening quote.
void Reader::copy_quoted(const Sink& out, int quote) {
    const int s_lineno = lineno;
    const LineCopy s_line = line;
    const std::size_t s_cptr = cptr - 1;
    for (;;) {
        int c = at(cptr++);
        out.put(c);
        if (c == quote) return;
        if (c == '\n') unterminated_string(diag, s_lineno, s_line, s_cptr);
        if (c == '\\') {
            c = at(cptr++);
            out.put(c);
            if (c == '\n') {
                get_line();
                if (line.empty()) unterminated_string(diag, s_lineno, s_line, s_cptr);
            }
        }
    }
}

void Reader::copy_comment(const Sink& out) {
    const int c_lineno = lineno;
    const LineCopy c_line = line;
    const std::size_t c_cptr = cptr - 1;
    out.put('*');
    ++cptr;
    for (;;) {
        const int c = at(cptr++);
        out.put(c);
        if (c == '*' && at(cptr) == '/') {
            out.put('/');
            ++cptr;
            return;
        }
        if (c == '\n') {
            get_line();
            if (line.empty()) unterminated_comment(diag, c_lineno, c_line, c_cptr);
        }
    }
}

// The comment is written as a block comment; a "*/" inside it is written as "* /" so that it
// cannot end the comment early.
void Reader::copy_line_comment(const Sink& out) {
    out.put('*');
    for (int c; (c = at(++cptr)) != '\n';) {
        if (c == '*' && at(cptr + 1) == '/')
            out.put("* ");
        else
            out.put(c);
    }
    out.put("*/");
}

}  // namespace grelk
