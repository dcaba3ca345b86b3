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

// Where copied user text goes: one file, or two that receive the same bytes, and a string
// that receives them too when given (the union, which the header also holds; a code block).
struct Sink {
    std::FILE* first;
    std::FILE* second = nullptr;
    std::string* text = nullptr;

    void put(int c) const {
        if (first != nullptr) std::putc(c, first);
        if (second != nullptr) std::putc(c, second);
        if (text != nullptr) *text += static_cast<char>(c);
    }
    void put(const char* s) const {
        if (first != nullptr) std::fputs(s, first);
        if (second != nullptr) std::fputs(s, second);
        if (text != nullptr) *text += s;
    }
    void put(const std::string& s) const { put(s.c_str()); }
};

// User code with value references left open (a %destructor's or %printer's, whose $$ is the
// value of each symbol it covers in turn): the text around each reference, and each
// reference's explicit tag (no_tag: the tag of the symbol; location_ref: @$, the location).
constexpr int location_ref = -4;
struct ValueCode {
    int lineno = 0;
    std::vector<std::string> pieces{1};  // one more than refs
    std::vector<int> refs;
};

// What the reader keeps of each rule beside its symbols; see note [rule arrays] in rules.cpp.
struct RuleRecord {
    int lhs = no_symbol;
    int lineno = 0;  // the line the rule begins on
    int prec = 0;    // UNDEFINED: no precedence override
    Assoc assoc = Assoc::TOKEN;
    int prec_symbol = no_symbol;  // the symbol a %prec names; no_symbol: none
    ExpectedConflicts expect_sr;  // the rule's own %expect
    ExpectedConflicts expect_rr;  // and %expect-rr
};

// A %destructor or %printer as read: its code, and its line for a refusal.
struct SelectorCode {
    ValueCode code;
    int lineno = 0;
};

// The selectors of a %destructor or %printer that name no symbol: every symbol of one tag,
// every tagged symbol (<*>), every untagged one (<>); each holds the index of its code, -1 for
// none.
struct TagSelectors {
    std::vector<int> by_tag;  // by tag number
    int any_tagged = -1;
    int untagged = -1;
};

// The name a string alias is known by: its text quoted as a string literal is written, with
// double quotes whatever its length.
std::string alias_name(const std::string& bytes);

// Whether `word` (folded to lower case) is a declaration of the extended grammar language.
bool is_extended_directive(std::string_view word);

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
    // Reads a quoted text at cptr into `bytes`, its escapes decoded; returns the quote.
    int get_quoted(std::string& bytes);
    int get_literal();
    int get_name();
    int get_number();
    int get_value();
    bool read_type_tag();
    // A tag at the "<". With `selector`, also <*> (any_tag) and <> (empty_tag); a tag may be
    // a C++ type, angle brackets and all.
    int get_tag(bool selector = false);
    // At c, the character under cptr: reads the name or literal that begins there and returns
    // its symbol (the token of an alias); no_symbol, reading nothing, when no symbol begins
    // there.
    int take_symbol(int c);
    // The word of letters, digits, underscores, dots and dashes at `from`, folded to lower case
    // unless `fold` is false.
    std::string word_at(std::size_t from, bool fold = true) const;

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
    void declare_tokens(Keyword code, Assoc assoc);
    void declare_alias(int token);
    void declare_types(bool nterm);
    void declare_start();
    void declare_java_arg();
    void declare_expect(ExpectedConflicts& expected, std::string_view directive);
    void copy_text();
    void copy_union();
    void copy_ident();
    void write_line_directive(std::FILE* f, int line_number);

    // The declarations of the extended grammar language (directives.cpp), the word of each
    // in `cache`.
    void declare_extended();
    void declare_define();
    void declare_code();
    void declare_symbol_code(bool printer);
    void declare_initial_action();
    void declare_require();
    void declare_name_prefix();
    void declare_params(const char* what, bool parse, bool lex);
    bool define_interface(const std::string& variable, const std::string& value, bool keyword,
                          int d_lineno);
    std::string declared_file_name();
    // At the "{" of a braced block: its text up to the matching brace, which is skipped.
    // With `values`, $$, $<tag>$ and @$ are left open as references; see ValueCode.
    ValueCode read_braced(bool values);
    // Keeps the first declaration that has no meaning for the Java target.
    void note_c_only(const std::string& what);
    // Ends the run if the target is Java and the grammar uses a declaration that has no
    // meaning there.
    void refuse_c_only() const;

    // Rules (rules.cpp).
    void read_rules();
    void initialize_grammar();
    void advance_to_start();
    void start_rule(int sym, int s_lineno);
    void end_rule();
    void add_symbol();
    void insert_empty_rule();
    int mark_symbol();
    void declare_rule_expect(ExpectedConflicts& expected, std::string_view directive);
    // After a symbol or an action: the name a "[name]" gives it, or "".
    std::string position_name();

    // Actions (actions.cpp).
    void copy_action(int tag);
    // At a "$": translates a value reference and returns true; false when none begins here.
    bool copy_reference(const Sink& out, int n);
    // At an "@": translates a location reference and returns true; false when none begins
    // here.
    bool copy_location(const Sink& out, int n);
    // The position (0 the left side, 1 up the right side) that `name` refers to among the n
    // symbols before an action; -1 when it names none; ends the run when it names several
    // and `ambiguity` is an error, naming it after `sigil`.
    int named_position(const std::string& name, int n, bool ambiguity, char sigil = '$') const;
    void write_value_ref(const Sink& out, int tag) const;
    void write_position_ref(const Sink& out, int n, int i, int tag) const;
    void write_stack_ref(const Sink& out, int n, int i, int tag) const;

    // Packing (pack.cpp).
    void check_symbols();
    void pack_symbols();
    void pack_extended_symbols();
    void pack_grammar();
    // The symbol codes of one kind as they apply to the packed symbols.
    std::vector<SymbolCode> symbol_codes(const std::vector<SelectorCode>& codes,
                                         const TagSelectors& tags, bool printer) const;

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

    // The extended grammar language.
    bool extended = false;       // a construct of that language has been read
    int end_bucket = no_symbol;  // YYEOF, the end of input, once named
    std::vector<SelectorCode> destructors;
    std::vector<SelectorCode> printers;
    TagSelectors destructor_tags;
    TagSelectors printer_tags;
    int name_prefix_lineno = 0;  // the line of %name-prefix, 0 before one
    int api_prefix_lineno = 0;   // of %define api.prefix
    // The first declaration that has no meaning for the Java target, and its line.
    std::string c_only;
    int c_only_lineno = 0;

    // Rules: the items (right sides, each closed by a null entry) and the per-rule records.
    std::vector<int> pitem;
    std::vector<RuleRecord> rules;
    int nitems = 0;
    int nrules = 0;
    bool last_was_action = false;
    int gensym = 0;
    // The rule being read: the names its positions were given (0 the left side), whether
    // %empty was written, and the tag and name of an action waiting to become a mid-rule one.
    std::vector<std::string> position_names;
    bool explicit_empty = false;
    int action_tag = no_tag;
    std::string action_name;
    bool any_rule_expect = false;

    // Where the rules section ended: after a second section mark, or at the end of input.
    bool saw_second_mark = false;

    // The packed grammar being built.
    Grammar g;
};

}  // namespace grelk
