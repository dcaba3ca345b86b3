// reader.h: the Reader class, the working state of the reading phase and its routines. The
// phase function `read_grammar` creates one Reader, runs it over the grammar text and returns
// the packed grammar.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/chars.h"
#include "base/defs.h"
#include "base/diagnostics.h"
#include "reader/grammar.h"
#include "reader/symtab.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// Where copied user text goes: one file, or two that receive the same bytes.
struct Sink {
    std::FILE* first;
    std::FILE* second = nullptr;

    void put(int c) const {
        std::putc(c, first);
        if (second != nullptr) std::putc(c, second);
    }
    void put(const char* text) const {
        std::fputs(text, first);
        if (second != nullptr) std::fputs(text, second);
    }
};

class Reader {
public:
    Reader(Run& run, const Options& options)
        : run(run), options(options), diag(run.diag), java(options.jflag) {}

    // Takes the whole grammar text; a newline is added when its last line has none.
    void set_input(std::string text);
    // Reads all of run.input_file into the input.
    void read_input();

    // Scanning (scan.cpp).
    void get_line();
    void skip_comment();
    int nextc();
    Keyword keyword();
    int get_literal();
    int get_name();
    int get_number();
    int get_value();
    int get_tag();
    // At c, the character under cptr: reads the name or literal that begins there and returns
    // its symbol; no_symbol, reading nothing, when no symbol begins there.
    int take_symbol(int c);

    // Copying user text unchanged (copying.cpp). Each starts after the construct's opening
    // character, which the caller has written.
    // c: the character just written. When it opens a string, a character constant or a
    // comment, copies through its end; the newline ending a line comment is left to the
    // caller's own line-end handling.
    void copy_string_or_comment(const Sink& out, int c);
    void copy_quoted(const Sink& out, int quote);  // up to and including the closing quote
    void copy_comment(const Sink& out);            // at the "*" of "/*": through "*/"
    void copy_line_comment(const Sink& out);       // at the second "/": up to the newline

    // Declarations (declarations.cpp).
    void read_declarations();
    void declare_tokens(Keyword code);
    void declare_types();
    void declare_start();
    void declare_java_arg();
    void declare_expect(ExpectedConflicts& expected, std::string_view directive);
    void copy_text();
    void copy_union();
    void copy_ident();
    void write_line_directive(std::FILE* f, int line_number);

    // Rules (rules.cpp).
    void read_rules();
    void initialize_grammar();
    void advance_to_start();
    void start_rule(int sym, int s_lineno);
    void end_rule();
    void add_symbol();
    void insert_empty_rule();
    int mark_symbol();

    // Actions (actions.cpp).
    void copy_action();
    // At a "$": translates a value reference and returns true; false when none begins here.
    bool copy_reference(std::FILE* f, int n);
    void write_stack_ref(std::FILE* f, int n, int i, int tag) const;

    // Packing (pack.cpp).
    void check_symbols();
    void pack_symbols();
    void pack_grammar();

    // The byte at position i of the current line; the line always ends with a newline, and
    // past its end every position reads as a newline, so no lookahead leaves the buffer.
    int at(std::size_t i) const {
        return i < line.size() ? static_cast<unsigned char>(line[i]) : '\n';
    }
    const std::string& tag_name(int tag) const { return tag_table[static_cast<std::size_t>(tag)]; }
    int ntags() const { return static_cast<int>(tag_table.size()); }

    Run& run;
    const Options& options;
    const Diagnostics& diag;
    bool java;  // the target is Java: by the command line or a %J directive read so far

    // The grammar text and the line state.
    std::string input;           // the whole text, ending with a newline unless empty
    std::size_t input_size = 0;  // bytes of the text as read, without an added newline
    std::size_t next_line = 0;   // where the next line begins in `input`
    std::string_view line;       // the current line with its newline; empty: no line
    std::size_t cptr = 0;        // scanning position in `line`
    int lineno = 0;              // 0 before the first line
    bool saw_eof = false;

    std::string cache;                   // the token buffer shared by the scanning routines
    std::vector<std::string> tag_table;  // each distinct tag once, in order of first use

    SymbolTable symtab;

    // Declarations.
    int prec = 0;          // precedence level counter
    int goal = no_symbol;  // the start symbol
    bool unionized = false;

    // Rules: the items (right sides, each closed by a null entry) and the per-rule arrays.
    std::vector<int> pitem;
    std::vector<int> plhs;
    std::vector<int> rprec;  // UNDEFINED: no precedence override
    std::vector<Assoc> rassoc;
    std::vector<int> prec_symbol;  // the symbol a %prec names; no_symbol: none
    int nitems = 0;
    int nrules = 0;
    bool last_was_action = false;
    int gensym = 0;

    // Where the rules section ended: after a second section mark, or at the end of input.
    bool saw_second_mark = false;

    // The packed grammar being built.
    Grammar g;
};

}  // namespace grelk
