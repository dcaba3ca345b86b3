// declarations.cpp: the declarations section: tokens and precedence levels, types, the start
// symbol, code blocks, the union, ident lines and the Java directives.

#include "reader/reading.h"

#include <cstdint>

#include "driver/writer.h"

namespace grelk {

void Reader::write_line_directive(std::FILE* f, int line_number) {
    if (options.lflag) return;
    const std::string name = quoted_file_name(diag.input_file_name);
    if (options.jflag)
        std::fprintf(f, "//#line %d \"%s\"\n", line_number, name.c_str());
    else
        std::fprintf(f, "#line %d \"%s\"\n", line_number, name.c_str());
}

void Reader::read_declarations() {
    cache.reserve(256);
    for (;;) {
        const int c = nextc();
        if (c == -1) unexpected_EOF(diag, lineno);
        if (c != '%') syntax_error(diag, lineno, line, cptr);
        const int d = at(cptr + 1);
        if (d == 'J' || d == 'j') {
            declare_java_arg();
            continue;
        }
        switch (keyword()) {
        case Keyword::TOKEN: declare_tokens(Keyword::TOKEN); break;
        case Keyword::LEFT: declare_tokens(Keyword::LEFT); break;
        case Keyword::RIGHT: declare_tokens(Keyword::RIGHT); break;
        case Keyword::NONASSOC: declare_tokens(Keyword::NONASSOC); break;
        case Keyword::MARK: return;
        case Keyword::TEXT: copy_text(); break;
        case Keyword::TYPE: declare_types(); break;
        case Keyword::START: declare_start(); break;
        case Keyword::UNION: copy_union(); break;
        case Keyword::IDENT: copy_ident(); break;
        }
    }
}

void Reader::declare_tokens(Keyword code) {
    if (code != Keyword::TOKEN) ++prec;
    int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    int tag = no_tag;
    if (c == '<') {
        tag = get_tag();
        c = nextc();
        if (c == -1) unexpected_EOF(diag, lineno);
    }
    for (;;) {
        int sym;
        if (is_name_start(c))
            sym = get_name();
        else if (c == '\'' || c == '"')
            sym = get_literal();
        else
            return;
        bucket& bp = symtab[sym];
        if (sym == goal) tokenized_start(diag, lineno, bp.name);
        bp.symbol_class = TERM;
        if (tag != no_tag) {
            if (bp.tag != no_tag && bp.tag != tag) retyped_warning(diag, lineno, bp.name);
            bp.tag = tag;
        }
        if (code != Keyword::TOKEN) {
            if (bp.prec != 0 && bp.prec != prec) reprec_warning(diag, lineno, bp.name);
            bp.assoc = static_cast<Assoc>(code);
            bp.prec = static_cast<int16_t>(prec);
        }
        c = nextc();
        if (c == -1) unexpected_EOF(diag, lineno);
        if (is_digit(c)) {
            const int value = get_number();
            if (bp.value != UNDEFINED && value != bp.value) revalued_warning(diag, lineno, bp.name);
            bp.value = static_cast<int16_t>(value);
            c = nextc();
            if (c == -1) unexpected_EOF(diag, lineno);
        }
    }
}

void Reader::declare_types() {
    int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != '<') syntax_error(diag, lineno, line, cptr);
    const int tag = get_tag();
    for (;;) {
        c = nextc();
        int sym;
        if (is_name_start(c))
            sym = get_name();
        else if (c == '\'' || c == '"')
            sym = get_literal();
        else
            return;
        bucket& bp = symtab[sym];
        if (bp.tag != no_tag && bp.tag != tag) retyped_warning(diag, lineno, bp.name);
        bp.tag = tag;
    }
}

void Reader::declare_start() {
    const int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (!is_name_start(c)) syntax_error(diag, lineno, line, cptr);
    const int sym = get_name();
    if (symtab[sym].symbol_class == TERM) terminal_start(diag, lineno, symtab[sym].name);
    if (goal != no_symbol && goal != sym) restarted_warning(diag, lineno);
    goal = sym;
}

// The first word, then "=" and the rest of the line when more follows; comments are skipped
// and other white space inside the rest is kept.
void Reader::declare_java_arg() {
    cptr += 2;
    cache.clear();
    while (!is_space(at(cptr))) cache += static_cast<char>(at(cptr++));
    bool more = false;
    for (;;) {
        const int c = at(cptr);
        if (c == '\n') break;
        if (c == '/' && at(cptr + 1) == '*') {
            skip_comment();
        } else if (is_space(c)) {
            ++cptr;
        } else {
            more = true;
            break;
        }
    }
    if (more) {
        cache += '=';
        for (;;) {
            const int c = at(cptr);
            if (c == '\n') break;
            if (c == '/' && at(cptr + 1) == '*') {
                skip_comment();
            } else {
                cache += static_cast<char>(c);
                ++cptr;
            }
        }
    }
    getJavaArg(options, cache);
}

void Reader::copy_text() {
    const int t_lineno = lineno;
    const LineCopy t_line = line;
    const std::size_t t_cptr = cptr - 2;
    std::FILE* f = run.text_file.fp;
    if (at(cptr) == '\n') {
        get_line();
        if (line.empty()) unterminated_text(diag, t_lineno, t_line, t_cptr);
    }
    write_line_directive(f, lineno);
    bool need_newline = false;  // the output line holds text
    for (;;) {
        int c = at(cptr++);
        switch (c) {
        case '\n':
            std::putc('\n', f);
            need_newline = false;
            get_line();
            if (line.empty()) unterminated_text(diag, t_lineno, t_line, t_cptr);
            break;
        case '\'':
        case '"': {
            const int s_lineno = lineno;
            const LineCopy s_line = line;
            const std::size_t s_cptr = cptr - 1;
            const int quote = c;
            std::putc(c, f);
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
            need_newline = true;
            break;
        }
        case '/':
            std::putc('/', f);
            need_newline = true;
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
                std::fputs("*/", f);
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
        case '%':
        case '\\':
            if (at(cptr) == '}') {
                if (need_newline) std::putc('\n', f);
                ++cptr;
                return;
            }
            std::putc(c, f);
            need_newline = true;
            break;
        default:
            std::putc(c, f);
            need_newline = true;
            break;
        }
    }
}

void Reader::copy_union() {
    const int u_lineno = lineno;
    const LineCopy u_line = line;
    const std::size_t u_cptr = cptr - 6;
    if (unionized) over_unionized(diag, lineno, line, u_cptr);
    unionized = true;
    std::FILE* text = run.text_file.fp;
    std::FILE* u = options.dflag ? run.union_file.fp : nullptr;
    const auto put = [&](int ch) {
        std::putc(ch, text);
        if (u != nullptr) std::putc(ch, u);
    };
    const auto put_text = [&](const char* s) {
        std::fputs(s, text);
        if (u != nullptr) std::fputs(s, u);
    };
    write_line_directive(text, lineno);
    put_text("typedef union");
    int depth = 0;
    for (;;) {
        int c = at(cptr++);
        put(c);
        switch (c) {
        case '\n':
            get_line();
            if (line.empty()) unterminated_union(diag, u_lineno, u_line, u_cptr);
            break;
        case '{':
            ++depth;
            break;
        case '}':
            if (--depth == 0) {
                std::fputs(" YYSTYPE;\n", text);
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
                put(c);
                if (c == quote) break;
                if (c == '\n') unterminated_string(diag, s_lineno, s_line, s_cptr);
                if (c == '\\') {
                    c = at(cptr++);
                    put(c);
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
                put('*');
                while ((c = at(++cptr)) != '\n') {
                    if (c == '*' && at(cptr + 1) == '/')
                        put_text("* ");
                    else
                        put(c);
                }
                put_text("*/\n");
                get_line();
                if (line.empty()) unterminated_union(diag, u_lineno, u_line, u_cptr);
            } else if (c == '*') {
                const int c_lineno = lineno;
                const LineCopy c_line = line;
                const std::size_t c_cptr = cptr - 1;
                put('*');
                ++cptr;
                for (;;) {
                    c = at(cptr++);
                    put(c);
                    if (c == '*' && at(cptr) == '/') {
                        put('/');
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

void Reader::copy_ident() {
    const int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != '"') syntax_error(diag, lineno, line, cptr);
    Writer& out = *run.output;
    out.put("#ident \"");
    for (;;) {
        const int ch = at(++cptr);
        if (ch == '\n') {
            out.put("\"\n");
            return;
        }
        out.putc(static_cast<char>(ch));
        if (ch == '"') {
            out.putc('\n');
            ++cptr;
            return;
        }
    }
}

}  // namespace grelk
