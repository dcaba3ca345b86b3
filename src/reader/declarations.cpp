// declarations.cpp: the declarations section: tokens and precedence levels, types, the start
// symbol, code blocks, the union, ident lines and the Java directives.

#include "reader/reader.h"

#include <cstdint>
#include <string>

#include "base/writer.h"

namespace grelk {

void Reader::write_line_directive(std::FILE* f, int line_number) {
    if (options.lflag) return;
    // A %J directive further down may still make this a Java comment.
    if (f == run.text_file.fp && !java) g.c_directives.push_back(std::ftell(f));
    std::fputs(line_directive_text(java, line_number, diag.input_file_name).c_str(), f);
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
        case Keyword::TOKEN: declare_tokens(Keyword::TOKEN, Assoc::TOKEN); break;
        case Keyword::LEFT: declare_tokens(Keyword::LEFT, Assoc::LEFT); break;
        case Keyword::RIGHT: declare_tokens(Keyword::RIGHT, Assoc::RIGHT); break;
        case Keyword::NONASSOC: declare_tokens(Keyword::NONASSOC, Assoc::NONASSOC); break;
        case Keyword::MARK: return;
        case Keyword::TEXT: copy_text(); break;
        case Keyword::TYPE: declare_types(false); break;
        case Keyword::START: declare_start(); break;
        case Keyword::UNION: copy_union(); break;
        case Keyword::IDENT: copy_ident(); break;
        case Keyword::EXPECT: declare_expect(g.expect_sr, "%expect"); break;
        case Keyword::EXPECT_RR: declare_expect(g.expect_rr, "%expect-rr"); break;
        case Keyword::EXTENDED: declare_extended(); break;
        }
    }
}

// %token, %left, %right, %nonassoc and %precedence. A tag applies to the symbols after it, up
// to the next tag; after a %token's name (and its number) a string is the name's alias.
void Reader::declare_tokens(Keyword code, Assoc assoc) {
    if (code != Keyword::TOKEN) ++prec;
    int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    int tag = no_tag;
    for (;;) {
        if (c == '<') {
            if (tag != no_tag) extended = true;
            tag = get_tag();
            c = nextc();
            if (c == -1) unexpected_EOF(diag, lineno);
        }
        const int sym = take_symbol(c);
        if (sym == no_symbol) return;
        bucket& bp = symtab[sym];
        if (sym == goal) tokenized_start(diag, lineno, bp.name);
        if (bp.nterm) nterm_token(diag, lineno, bp.name);
        bp.symbol_class = TERM;
        if (tag != no_tag) {
            if (bp.tag != no_tag && bp.tag != tag) retyped_warning(diag, lineno, bp.name);
            bp.tag = tag;
        }
        if (code != Keyword::TOKEN) {
            if (bp.prec != 0 && bp.prec != prec) reprec_warning(diag, lineno, bp.name);
            bp.assoc = assoc;
            bp.prec = prec;
        }
        c = nextc();
        if (c == -1) unexpected_EOF(diag, lineno);
        if (is_digit(c)) {
            const int value = get_value();
            if (value < 0) fatal(diag, "token value too large");  // past the largest int
            if (bp.value != UNDEFINED && value != bp.value) revalued_warning(diag, lineno, bp.name);
            bp.value = value;
            c = nextc();
            if (c == -1) unexpected_EOF(diag, lineno);
        }
        if (c == '"' && code == Keyword::TOKEN && bp.name.front() != '"' &&
            bp.name.front() != '\'') {
            declare_alias(sym);
            c = nextc();
            if (c == -1) unexpected_EOF(diag, lineno);
        }
    }
}

// At the string after a token's name: makes it the token's alias, another name of the token
// wherever a symbol is written. A use of the string before the alias was declared (in a
// precedence level, a %type) has made it a token of its own: the name takes what it was
// given, and the string stands for the name from now on.
void Reader::declare_alias(int token) {
    extended = true;
    std::string bytes;
    get_quoted(bytes);
    const int alias = symtab.lookup(alias_name(bytes));
    bucket& name = symtab[token];
    bucket& string = symtab[alias];
    if (string.alias_of == token) return;  // the same alias again
    if (string.alias_of != no_symbol)
        alias_error(diag, lineno, string.name, symtab[string.alias_of].name);
    if (name.alias != no_symbol)
        second_alias_error(diag, lineno, name.name, symtab[name.alias].name);
    name.alias = alias;
    string.alias_of = token;
    string.symbol_class = TERM;
    if (name.tag == no_tag) name.tag = string.tag;
    if (name.prec == 0) {
        name.prec = string.prec;
        name.assoc = string.assoc;
    }
    if (name.value == UNDEFINED) name.value = string.value;
    if (name.destructor < 0) name.destructor = string.destructor;
    if (name.printer < 0) name.printer = string.printer;
}

// %type, and %nterm, which also makes its symbols nonterminals. Each tag applies to the
// symbols after it; the extended language allows several, or none.
void Reader::declare_types(bool nterm) {
    int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != '<' && !nterm) {
        if (!is_name_start(c) && c != '\'' && c != '"') syntax_error(diag, lineno, line, cptr);
        extended = true;
    }
    int tag = no_tag;
    for (;;) {
        if (c == '<') {
            if (tag != no_tag) extended = true;
            tag = get_tag();
            c = nextc();
        }
        const int sym = take_symbol(c);
        if (sym == no_symbol) return;
        bucket& bp = symtab[sym];
        if (nterm) {
            if (bp.symbol_class == TERM) nterm_token(diag, lineno, bp.name);
            bp.nterm = true;
        }
        if (tag != no_tag) {
            if (bp.tag != no_tag && bp.tag != tag) retyped_warning(diag, lineno, bp.name);
            bp.tag = tag;
        }
        c = nextc();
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

// The number of conflicts of one kind that the grammar's author accepts, and its line; one
// directive of each kind at most.
void Reader::declare_expect(ExpectedConflicts& expected, std::string_view directive) {
    if (expected.count >= 0) repeated_expect(diag, lineno, directive, expected.lineno);
    const int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (!is_digit(c)) syntax_error(diag, lineno, line, cptr);
    const int n = get_value();
    if (n < 0) syntax_error(diag, lineno, line, cptr);  // past the largest int
    expected.count = n;
    expected.lineno = lineno;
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
    // only the value of "stack=" is ever refused
    if (!valid_java_arg(cache))
        bad_stack_size(diag, lineno, std::string_view(cache).substr(sizeof "stack=" - 1));
    java = true;
    g.run_options.java_args.push_back(cache);
}

void Reader::copy_text() {
    const int t_lineno = lineno;
    const LineCopy t_line = line;
    const std::size_t t_cptr = cptr - 2;
    const Sink out{run.text_file.fp};
    if (at(cptr) == '\n') {
        get_line();
        if (line.empty()) unterminated_text(diag, t_lineno, t_line, t_cptr);
    }
    write_line_directive(out.first, lineno);
    bool need_newline = false;  // the output line holds text
    for (;;) {
        const int c = at(cptr++);
        switch (c) {
        case '\n':
            out.put('\n');
            need_newline = false;
            get_line();
            if (line.empty()) unterminated_text(diag, t_lineno, t_line, t_cptr);
            break;
        case '%':
        case '\\':
            if (at(cptr) == '}') {
                if (need_newline) out.put('\n');
                ++cptr;
                return;
            }
            out.put(c);
            need_newline = true;
            break;
        default:
            out.put(c);
            copy_string_or_comment(out, c);
            need_newline = true;
            break;
        }
    }
}

// The text up to the brace that closes the first one, after "typedef union"; the text
// temporary gets the type name too, the grammar's union_text (for the header) only the union
// itself.
void Reader::copy_union() {
    const int u_lineno = lineno;
    const LineCopy u_line = line;
    const std::size_t u_cptr = cptr - 6;
    if (unionized) over_unionized(diag, lineno, line, u_cptr);
    if (!g.interface.value_type.empty())
        conflicting_declarations(diag, lineno, "%union", "%define api.value.type");
    unionized = true;
    const Sink out{run.text_file.fp, nullptr, &g.union_text};
    g.union_begin = std::ftell(out.first);
    write_line_directive(out.first, lineno);
    out.put("typedef union");
    int depth = 0;
    for (;;) {
        const int c = at(cptr++);
        out.put(c);
        switch (c) {
        case '\n':
            get_line();
            if (line.empty()) unterminated_union(diag, u_lineno, u_line, u_cptr);
            break;
        case '{': ++depth; break;
        case '}':
            if (--depth == 0) {
                std::fputs(" YYSTYPE;\n", out.first);
                g.union_end = std::ftell(out.first);
                return;
            }
            break;
        default: copy_string_or_comment(out, c); break;
        }
    }
}

void Reader::copy_ident() {
    const int c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != '"') syntax_error(diag, lineno, line, cptr);
    std::string& out = g.ident_text;
    out += "#ident \"";
    for (;;) {
        const int ch = at(++cptr);
        if (ch == '\n') {
            out += "\"\n";
            return;
        }
        out += static_cast<char>(ch);
        if (ch == '"') {
            out += '\n';
            ++cptr;
            return;
        }
    }
}

}  // namespace grelk
