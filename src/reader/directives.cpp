// directives.cpp: the declarations of the extended grammar language: %define variables, %code
// blocks, %destructor and %printer, %initial-action, the file and switch declarations,
// %require, and the refusal of what grelk does not build.
//
// note [the extended language]
//
// A grammar written for the extended language declares more than the classic reader knows.
// Each declaration sets a field of the grammar (code blocks by kind, the parser's interface)
// or of its options (the files and switches), so that a grammar that uses none of them reads
// exactly as before. A declaration grelk does not build is an error that names it, never a
// syntax error that names nothing. Words that are not declarations of either language are
// read as the classic reader always has.
//
// note [parameter names]
//
// The braces of %parse-param, %lex-param and %param hold one C declaration each, and the
// parser passes the argument by the name it declares: the last identifier, leaving out what
// an array size or the parameter list of a function pointer names, so that `int v[N]` and
// `void (*report)(struct calc *)` declare v and report. yylex is passed the names alone, so a
// %lex-param may name a macro.

#include "reader/reader.h"

#include <string>
#include <string_view>

namespace grelk {

namespace {

enum class Directive {
    PRECEDENCE,
    NTERM,
    CODE,
    DEFINE,
    DESTRUCTOR,
    PRINTER,
    INITIAL_ACTION,
    REQUIRE,
    DEFINES,
    OUTPUT,
    FILE_PREFIX,
    VERBOSE,
    DEBUG,
    YACC,
    TOKEN_TABLE,
    ERROR_VERBOSE,
    LANGUAGE,
    LOCATIONS,
    PURE_PARSER,
    PARSE_PARAM,
    LEX_PARAM,
    PARAM,
    NAME_PREFIX,
    REFUSED,  // known, and not built
};

struct DirectiveWord {
    std::string_view word;
    Directive directive;
};

constexpr DirectiveWord directive_words[] = {
    {"precedence", Directive::PRECEDENCE},
    {"nterm", Directive::NTERM},
    {"code", Directive::CODE},
    {"define", Directive::DEFINE},
    {"destructor", Directive::DESTRUCTOR},
    {"printer", Directive::PRINTER},
    {"initial-action", Directive::INITIAL_ACTION},
    {"require", Directive::REQUIRE},
    {"defines", Directive::DEFINES},
    {"header", Directive::DEFINES},
    {"output", Directive::OUTPUT},
    {"file-prefix", Directive::FILE_PREFIX},
    {"verbose", Directive::VERBOSE},
    {"debug", Directive::DEBUG},
    {"yacc", Directive::YACC},
    {"fixed-output-files", Directive::YACC},
    {"token-table", Directive::TOKEN_TABLE},
    {"error-verbose", Directive::ERROR_VERBOSE},
    {"language", Directive::LANGUAGE},
    {"locations", Directive::LOCATIONS},
    {"pure-parser", Directive::PURE_PARSER},
    {"parse-param", Directive::PARSE_PARAM},
    {"lex-param", Directive::LEX_PARAM},
    {"param", Directive::PARAM},
    {"name-prefix", Directive::NAME_PREFIX},
    {"glr-parser", Directive::REFUSED},
    {"nondeterministic-parser", Directive::REFUSED},
    {"skeleton", Directive::REFUSED},
    {"no-lines", Directive::REFUSED},
    {"default-prec", Directive::REFUSED},
    {"no-default-prec", Directive::REFUSED},
};

Directive directive_of(std::string_view word) {
    for (const DirectiveWord& d : directive_words)
        if (d.word == word) return d.directive;
    return Directive::REFUSED;  // unreachable: keyword() returns only the words above
}

// %define variables that are read and ignored: they change nothing in a parser grelk builds.
constexpr std::string_view ignored_variables[] = {"api.header.include", "parse.lac"};

// `text` without the white space that begins and ends it.
std::string trimmed(std::string text) {
    while (!text.empty() && is_space(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t lead = 0;
    while (lead < text.size() && is_space(static_cast<unsigned char>(text[lead]))) ++lead;
    return text.erase(0, lead);
}

// Whether `version` ("3.8", "3.0.4") is no later than the language grelk reads: 3.8.
bool readable_version(std::string_view version, bool& well_formed) {
    int parts[2] = {0, 0};
    std::size_t i = 0;
    for (int k = 0; k < 2; ++k) {
        if (i >= version.size() || !is_digit(static_cast<unsigned char>(version[i]))) {
            well_formed = false;
            return false;
        }
        while (i < version.size() && is_digit(static_cast<unsigned char>(version[i])) &&
               parts[k] < 10000)
            parts[k] = parts[k] * 10 + (version[i++] - '0');
        if (k == 0) {
            if (i >= version.size() || version[i] != '.') {
                well_formed = false;
                return false;
            }
            ++i;
        }
    }
    for (; i < version.size(); ++i) {
        const char c = version[i];
        if (c != '.' && !is_digit(static_cast<unsigned char>(c))) {
            well_formed = false;
            return false;
        }
    }
    well_formed = true;
    return parts[0] < 3 || (parts[0] == 3 && parts[1] <= 8);
}

// see note [parameter names]
std::string parameter_name(std::string_view declaration) {
    std::string name;
    int skipped = 0;  // the depth inside an array size or a parameter list
    char last = 0;    // the last character before this one that is no blank
    for (std::size_t k = 0; k < declaration.size();) {
        const char c = declaration[k];
        if (is_letter(c) || c == '_') {
            const std::size_t start = k;
            while (k < declaration.size() &&
                   (is_letter(declaration[k]) || is_digit(declaration[k]) || declaration[k] == '_'))
                ++k;
            if (skipped == 0) name = declaration.substr(start, k - start);
            last = 'a';
            continue;
        }
        if (skipped > 0 ? c == '(' || c == '[' : c == '[' || (c == '(' && last == ')'))
            ++skipped;
        else if (skipped > 0 && (c == ')' || c == ']'))
            --skipped;
        if (!is_space(static_cast<unsigned char>(c))) last = c;
        ++k;
    }
    return name;
}

}  // namespace

bool is_extended_directive(std::string_view word) {
    for (const DirectiveWord& d : directive_words)
        if (d.word == word) return true;
    return false;
}

// see note [the extended language]
void Reader::declare_extended() {
    extended = true;
    const std::string word = cache;
    switch (directive_of(word)) {
    case Directive::PRECEDENCE: declare_tokens(Keyword::LEFT, Assoc::PRECEDENCE); break;
    case Directive::NTERM: declare_types(true); break;
    case Directive::CODE: declare_code(); break;
    case Directive::DEFINE: declare_define(); break;
    case Directive::DESTRUCTOR: declare_symbol_code(false); break;
    case Directive::PRINTER: declare_symbol_code(true); break;
    case Directive::INITIAL_ACTION: declare_initial_action(); break;
    case Directive::REQUIRE: declare_require(); break;
    case Directive::DEFINES: {
        g.run_options.defines = true;
        const int c = nextc();
        if (c == '"' || c == '=') g.run_options.defines_file_name = declared_file_name();
        break;
    }
    case Directive::OUTPUT: g.run_options.output_file_name = declared_file_name(); break;
    case Directive::FILE_PREFIX: g.run_options.file_prefix = declared_file_name(); break;
    case Directive::VERBOSE: g.run_options.verbose = true; break;
    case Directive::DEBUG: g.run_options.debug = true; break;
    case Directive::YACC: break;  // the output is the classic one already
    case Directive::TOKEN_TABLE: g.interface.token_table = true; break;
    case Directive::ERROR_VERBOSE: g.interface.parse_error = ErrorMessages::VERBOSE; break;
    case Directive::LANGUAGE: {
        const int l_lineno = lineno;
        const std::string language = declared_file_name();
        if (language != "C" && language != "c")
            unsupported(diag, l_lineno, "%language \"" + language + "\"");
        break;
    }
    case Directive::LOCATIONS:
        note_c_only("%locations");
        g.interface.locations = true;
        break;
    case Directive::PURE_PARSER:
        note_c_only("%pure-parser");
        g.interface.pure = Purity::PURE;
        break;
    case Directive::PARSE_PARAM: declare_params("%parse-param", true, false); break;
    case Directive::LEX_PARAM: declare_params("%lex-param", false, true); break;
    case Directive::PARAM: declare_params("%param", true, true); break;
    case Directive::NAME_PREFIX: declare_name_prefix(); break;
    case Directive::REFUSED: unsupported(diag, lineno, "%" + word);
    }
}

void Reader::note_c_only(const std::string& what) {
    if (c_only.empty()) {
        c_only = what;
        c_only_lineno = lineno;
    }
}

void Reader::refuse_c_only() const {
    if (java && !c_only.empty()) java_unsupported(diag, c_only_lineno, c_only);
}

// A file name or a language after its declaration, in quotes, perhaps after "=".
std::string Reader::declared_file_name() {
    int c = nextc();
    if (c == '=') {
        ++cptr;
        c = nextc();
    }
    if (c != '"') syntax_error(diag, lineno, line, cptr);
    std::string bytes;
    get_quoted(bytes);
    if (bytes.empty() || bytes.find('\0') != std::string::npos)
        syntax_error(diag, lineno, line, cptr);
    return bytes;
}

// %define VARIABLE [VALUE]: the value a keyword, a quoted text or a braced one, or none.
void Reader::declare_define() {
    const int d_lineno = lineno;
    int c = nextc();
    if (!is_letter(c) && c != '_') syntax_error(diag, lineno, line, cptr);
    const std::string variable = word_at(cptr, false);
    cptr += variable.size();
    c = nextc();
    std::string value;
    bool keyword = false;  // the value is a word, not a text in braces or quotes
    if (c == '{') {
        value = trimmed(read_braced(false).pieces[0]);
    } else if (c == '"') {
        get_quoted(value);
    } else if (is_letter(c) || c == '_') {
        value = word_at(cptr, false);
        cptr += value.size();
        keyword = true;
    }
    const std::string shown = "%define " + variable;
    if (variable.starts_with("api.") && define_interface(variable, value, keyword, d_lineno))
        return;
    if (variable == "parse.error") {
        if (value == "simple") {
            g.interface.parse_error = ErrorMessages::SIMPLE;
        } else if (value == "verbose" || value == "detailed") {
            g.interface.parse_error =
                value == "verbose" ? ErrorMessages::VERBOSE : ErrorMessages::DETAILED;
        } else if (value == "custom") {
            unsupported(diag, d_lineno, shown + " custom");
        } else {
            bad_define_value(diag, d_lineno, variable, value);
        }
        return;
    }
    if (variable == "parse.trace") {
        if (value.empty() || value == "true")
            g.run_options.debug = true;
        else if (value != "false")
            bad_define_value(diag, d_lineno, variable, value);
        return;
    }
    if (variable == "lr.type") {
        if (value != "lalr") unsupported(diag, d_lineno, shown + " " + value);
        return;
    }
    if (variable == "api.push-pull") {
        if (value != "pull") unsupported(diag, d_lineno, shown + " " + value);
        return;
    }
    if (variable == "api.token.raw") {
        if (value != "false") unsupported(diag, d_lineno, shown);
        return;
    }
    for (std::string_view ignored : ignored_variables)
        if (variable == ignored) return;
    unsupported(diag, d_lineno, shown);
}

// The %define variables of the parser's interface: how pure it is, its prefixes, its value and
// location types. False for a variable that is none of them.
bool Reader::define_interface(const std::string& variable, const std::string& value, bool keyword,
                              int d_lineno) {
    ParserInterface& i = g.interface;
    const std::string shown = "%define " + variable;
    if (variable == "api.pure") {
        if (value.empty() || value == "true")
            i.pure = Purity::PURE;
        else if (value == "full")
            i.pure = Purity::FULL;
        else if (value == "false")
            i.pure = Purity::IMPURE;
        else
            bad_define_value(diag, d_lineno, variable, value);
    } else if (variable == "api.prefix") {
        if (!c_identifier(value)) bad_define_value(diag, d_lineno, variable, value);
        if (name_prefix_lineno != 0)
            conflicting_declarations(diag, d_lineno, "%name-prefix", shown);
        i.api_prefix = value;
        g.run_options.symbol_prefix = value;
        api_prefix_lineno = d_lineno;
    } else if (variable == "api.token.prefix") {
        if (!value.empty() && !c_identifier(value))
            bad_define_value(diag, d_lineno, variable, value);
        i.token_prefix = value;
    } else if (variable == "api.location.type") {
        if (value.empty()) bad_define_value(diag, d_lineno, variable, value);
        i.location_type = value;
    } else if (variable == "api.value.type") {
        if (keyword && (value == "union" || value == "variant"))
            unsupported(diag, d_lineno, shown + " " + value);
        if (keyword && value == "union-directive") return true;  // what %union does anyway
        if (keyword || value.empty()) bad_define_value(diag, d_lineno, variable, value);
        if (unionized) conflicting_declarations(diag, d_lineno, "%union", shown);
        i.value_type = value;
    } else {
        return false;
    }
    note_c_only(shown);
    return true;
}

// %name-prefix "p", also written %name-prefix="p": as -p.
void Reader::declare_name_prefix() {
    const int p_lineno = lineno;
    const std::string prefix = declared_file_name();
    if (!c_identifier(prefix)) bad_name_prefix(diag, p_lineno, prefix);
    if (api_prefix_lineno != 0)
        conflicting_declarations(diag, p_lineno, "%name-prefix", "%define api.prefix");
    note_c_only("%name-prefix");
    g.run_options.symbol_prefix = prefix;
    name_prefix_lineno = p_lineno;
}

// %parse-param {DECL} ..., %lex-param and %param: each brace declares one parameter, appended
// to those of yyparse, of yylex or of both.
void Reader::declare_params(const char* what, bool parse, bool lex) {
    note_c_only(what);
    int c = nextc();
    if (c != '{') syntax_error(diag, lineno, line, cptr);
    while (c == '{') {
        const int p_lineno = lineno;
        Parameter p;
        p.declaration = trimmed(read_braced(false).pieces[0]);
        p.name = parameter_name(p.declaration);
        if (p.name.empty()) nameless_parameter(diag, p_lineno, what, p.declaration);
        if (parse) g.interface.parse_params.push_back(p);
        if (lex) g.interface.lex_params.push_back(p);
        c = nextc();
    }
}

// %code [QUALIFIER] {CODE}: top, requires and provides place the code; without one it goes
// after what the header holds.
void Reader::declare_code() {
    int c = nextc();
    CodeKind kind = CodeKind::PLAIN;
    if (is_letter(c)) {
        const std::string qualifier = word_at(cptr, false);
        if (qualifier == "top")
            kind = CodeKind::TOP;
        else if (qualifier == "requires")
            kind = CodeKind::REQUIRES;
        else if (qualifier == "provides")
            kind = CodeKind::PROVIDES;
        else
            unsupported(diag, lineno, "%code " + qualifier);
        cptr += qualifier.size();
        c = nextc();
    }
    if (c != '{') syntax_error(diag, lineno, line, cptr);
    const ValueCode code = read_braced(false);
    g.code[static_cast<std::size_t>(kind)].push_back({code.lineno, code.pieces[0]});
}

// %destructor {CODE} SELECTORS and %printer {CODE} SELECTORS; a selector is a symbol, <tag>,
// <*> or <>, and one symbol or tag takes one code of each kind.
void Reader::declare_symbol_code(bool printer) {
    const char* what = printer ? "%printer" : "%destructor";
    int c = nextc();
    if (c != '{') syntax_error(diag, lineno, line, cptr);
    std::vector<SelectorCode>& codes = printer ? printers : destructors;
    TagSelectors& tags = printer ? printer_tags : destructor_tags;
    codes.push_back({read_braced(true), lineno});
    const int index = static_cast<int>(codes.size()) - 1;
    bool any = false;
    for (;;) {
        c = nextc();
        if (c == '<') {
            const int tag = get_tag(true);
            int* slot = &tags.untagged;
            std::string shown = "<>";
            if (tag == any_tag) {
                slot = &tags.any_tagged;
                shown = "<*>";
            } else if (tag != empty_tag) {
                if (tags.by_tag.size() <= static_cast<std::size_t>(tag))
                    tags.by_tag.resize(static_cast<std::size_t>(tag) + 1, -1);
                slot = &tags.by_tag[static_cast<std::size_t>(tag)];
                shown = "<" + tag_name(tag) + ">";
            }
            if (*slot >= 0) redeclared_symbol_code(diag, lineno, what, shown);
            *slot = index;
            any = true;
            continue;
        }
        const int sym = take_symbol(c);
        if (sym == no_symbol) break;
        int& own = printer ? symtab[sym].printer : symtab[sym].destructor;
        if (own >= 0) redeclared_symbol_code(diag, lineno, what, symtab[sym].name);
        own = index;
        any = true;
    }
    if (!any) syntax_error(diag, lineno, line, cptr);
}

// %initial-action {CODE}: its $$ is yylval, its @$ yylloc.
void Reader::declare_initial_action() {
    const int c = nextc();
    if (c != '{') syntax_error(diag, lineno, line, cptr);
    const ValueCode code = read_braced(true);
    std::string text = code.pieces[0];
    for (std::size_t k = 0; k < code.refs.size(); ++k) {
        const int ref = code.refs[k];
        text += ref == location_ref ? "yylloc"
                : ref == no_tag     ? "yylval"
                                    : "yylval." + tag_name(ref);
        text += code.pieces[k + 1];
    }
    g.interface.has_initial_action = true;
    g.interface.initial_action = {code.lineno, text};
}

// %require "VERSION": grelk reads the language of version 3.8 and every earlier one.
void Reader::declare_require() {
    const int r_lineno = lineno;
    const int c = nextc();
    if (c != '"') syntax_error(diag, lineno, line, cptr);
    std::string version;
    get_quoted(version);
    bool well_formed = false;
    if (!readable_version(version, well_formed)) {
        if (!well_formed) bad_version(diag, r_lineno, version);
        newer_version(diag, r_lineno, version);
    }
}

ValueCode Reader::read_braced(bool values) {
    const int b_lineno = lineno;
    const LineCopy b_line = line;
    const std::size_t b_cptr = cptr;
    ValueCode code;
    ++cptr;
    // A block that opens its line's end begins on the next line.
    if (at(cptr) == '\n') {
        get_line();
        if (line.empty()) unterminated_block(diag, b_lineno, b_line, b_cptr);
    }
    code.lineno = lineno;
    int depth = 1;
    for (;;) {
        const Sink out{nullptr, nullptr, &code.pieces.back()};
        const int c = at(cptr);
        if (values && c == '$' && (at(cptr + 1) == '$' || at(cptr + 1) == '<')) {
            int tag = no_tag;
            const int d_lineno = lineno;
            const LineCopy d_line = line;
            const std::size_t d_cptr = cptr;
            if (at(cptr + 1) == '<') {
                ++cptr;
                tag = get_tag();
                if (at(cptr) != '$') dollar_error(diag, d_lineno, d_line, d_cptr);
                ++cptr;
            } else {
                cptr += 2;
            }
            code.refs.push_back(tag);
            code.pieces.emplace_back();
            continue;
        }
        if (values && c == '@' && at(cptr + 1) == '$') {
            note_c_only("@$ (a location)");
            g.interface.locations = true;
            code.refs.push_back(location_ref);
            code.pieces.emplace_back();
            cptr += 2;
            continue;
        }
        ++cptr;
        switch (c) {
        case '\n':
            out.put('\n');
            get_line();
            if (line.empty()) unterminated_block(diag, b_lineno, b_line, b_cptr);
            break;
        case '{':
            ++depth;
            out.put(c);
            break;
        case '}':
            if (--depth == 0) return code;
            out.put(c);
            break;
        default:
            out.put(c);
            copy_string_or_comment(out, c);
            break;
        }
    }
}

}  // namespace grelk
