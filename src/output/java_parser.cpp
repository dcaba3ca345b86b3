// java_parser.cpp: the Java parser class, written top to bottom in the order of
// templates/parser.java: the banner, the user's declarations, the class head, the value stack,
// the token constants, the tables, the trace tables, the tables and methods of the extended
// language, the trailing code and the driver with the semantic actions.
//
// note [the extended Java parser]
//
// A grammar of the extended language gets in Java what it gets in C, where Java gives it a
// meaning: its %code blocks (top after the banner, requires and provides around the user's
// declarations before the class, since Java has no header to share them with; the others in
// the class), the names YYEOF, YYerror, YYUNDEF and YYEMPTY, the messages of syntax errors
// that name the tokens (yyerror(String) gets the same text as in C), the token table yytname,
// the initial action at each entry to yyparse, and the destructors and printers, whose $$ is
// the value as the -Jsemantic= type or the value class, narrowed by the tag as $<tag> is in
// actions. A destructor runs on the values the C parser discards: those error recovery pops,
// the lookahead it skips, and on every return of yyparse the lookahead and the stack above its
// bottom, the start symbol's value after success among them. An error that no state takes
// ends the parse (1) at the bottom of the stack without a second message, as in C. A printer
// writes to the PrintStream yyo of the trace, System.err. Java has no macros: YYABORT,
// YYACCEPT and YYERROR are not there for actions, and the stacks grow without a limit, so
// there is no "memory exhausted". A classic grammar has none of it, and its class stays as
// it was.

#include "output/java_parser.h"

#include <string>
#include <string_view>
#include <vector>

#include "output/elements.h"
#include "output/java_action_methods.h"
#include "output/java_packed_tables.h"
#include "output/user_text.h"
#include "output/value_type.h"

namespace grelk {

namespace {

// The type of a Java constant: `short` as every table element by default, `int` when the value
// does not fit.
const char* constant_type(int value) { return fits_short(value) ? "short" : "int"; }

// A constant's placeholders: NAME with its value and NAME_TYPE with its type.
void add_constant(Fill& f, const std::string& name, int value) {
    f.values[name] = std::to_string(value);
    f.values[name + "_TYPE"] = constant_type(value);
}

// The packed form of every array of `f.numbers`: NAME_PACKED and NAME_UNPACK; see
// java_packed_tables.h.
void add_packed_arrays(Fill& f) {
    for (const auto& [name, elements] : f.numbers) {
        f.values[name + "_PACKED"] = packed_numbers(elements);
        f.values[name + "_UNPACK"] = unpack_method(elements);
    }
}

class JavaParserWriter {
public:
    JavaParserWriter(Run& run, const Options& o, const Grammar& g, const ParserModel& m)
        : run(run), options(o), grammar(g), model(m), code(*run.code), fill(java_fill(o, g, m)) {}

    // The %code blocks of the extended language go: top after the banner and its package line,
    // requires and provides around the user's declarations before the class, and the others
    // into the class after its token constants.
    void write() {
        write(code, "jbanner");
        code_blocks(CodeKind::TOP);
        run.output->put(grammar.ident_text);
        code_blocks(CodeKind::REQUIRES);
        stored_text();
        code_blocks(CodeKind::PROVIDES);
        write(code, "jheader");
        output_java_values(run, options, fill);
        token_constants();
        code_blocks(CodeKind::PLAIN);
        tables();
        write(code, "jtrace_constants");
        write(*run.output, "jtrace_tables");
        if (grammar.extended) driver_support();
        output_trailing_text(run, options, Directives::java, grammar);
        driver();
    }

private:
    void write(Writer& to, std::string_view section) { parser_java.write(to, section, fill); }
    void code_blocks(CodeKind kind) {
        for (const CodeBlock& c : grammar.code[static_cast<std::size_t>(kind)]) user_code(c, false);
    }
    void user_code(const CodeBlock& c, bool braced) {
        output_code_block(options, Directives::java, code, run.code_file_name, c, braced);
    }
    void driver_support();
    void symbol_codes(const std::vector<SymbolCode>& codes, bool printers);
    void stored_text();
    void token_constants();
    void tables();
    void driver();

    Run& run;
    const Options& options;
    const Grammar& grammar;
    const ParserModel& model;
    Writer& code;
    const Template parser_java{parser_java_template};
    Fill fill;
};

// The tables and methods the driver of the extended language uses; see note [the extended
// Java parser].
void JavaParserWriter::driver_support() {
    const JavaExtendedTables x = java_extended_tables(grammar);
    if (x.token_table) write(*run.output, "jtoken_table");
    if (x.token_codes) write(*run.output, "jsymbols");
    if (x.token_names) write(code, "jmessages");
    const ParserInterface& i = grammar.interface;
    if (x.states) {
        write(*run.output, "jstates");
        write(code, "jdestruct_head");
        symbol_codes(i.destructors, false);
        write(code, "jdestruct_tail");
    }
    if (!i.printers.empty()) {
        write(code, "jprint_head");
        symbol_codes(i.printers, true);
        write(code, "jprint_tail");
    }
    write(code, "jreturn");
}

// The cases of yydestruct or (`printers`) yyprint_value: each group's case labels, its code
// (a printer's after the blank before the value), and the break.
void JavaParserWriter::symbol_codes(const std::vector<SymbolCode>& codes, bool printers) {
    for (const SymbolCode& c : codes) {
        for (const int sym : c.symbols) {
            fill.values["SYMBOL"] = std::to_string(sym);
            fill.values["SYMBOL_NAME"] = grammar.symbol_name[static_cast<std::size_t>(sym)];
            write(code, printers ? "jprint_case" : "jdestruct_case");
        }
        if (printers) write(code, "jprint_code");
        user_code(c.code, true);
        write(code, printers ? "jprint_break" : "jdestruct_break");
    }
}

// The stored text, whose directives written before a %J directive chose Java become "//#line".
void JavaParserWriter::stored_text() {
    if (grammar.c_directives.empty()) {
        output_stored_text(run, options, Directives::java);
        return;
    }
    std::string text = read_temp(run, run.text_file);
    for (auto at = grammar.c_directives.rbegin(); at != grammar.c_directives.rend(); ++at) {
        const std::size_t from = static_cast<std::size_t>(*at);
        const std::size_t length = text.find('\n', from) - from;
        text.replace(from, length, java_directive(std::string_view(text).substr(from, length)));
    }
    code.put(text);
    directive_to_code(run, options, Directives::java);
}

// The token constants go to the class, or with -d to the token interface, which also holds
// the union as the C header has it; YYERRCODE stays in the class.
void JavaParserWriter::token_constants() {
    std::string text;
    if (options.dflag) parser_java.append(text, "jtokens_open", fill);
    for (const TokenConstant& t : model.tokens) {
        fill.values["NAME"] = t.name;
        fill.values["VALUE"] = std::to_string(t.value);
        fill.values["TYPE"] = constant_type(t.value);
        parser_java.append(text, "jtoken", fill);
    }
    if (grammar.extended) parser_java.append(text, "jtoken_names", fill);
    if (!options.dflag) {
        parser_java.append(text, "jerrcode", fill);
        code.put(text);
        return;
    }
    if (grammar.unionized) fill.values["UNION"] = grammar.union_text;
    parser_java.append(text, "jtokens_close", fill);
    run.defines->put(text);
    write(code, "jerrcode");
}

// The arrays, YYTABLESIZE to the code file, then yytable and yycheck; packed into strings after
// the methods that unpack them where the class could not hold the arrays; see java_packed_tables.h.
void JavaParserWriter::tables() {
    if (model.packed) {
        add_packed_arrays(fill);
        write(*run.output, "jpacked");
    }
    write(*run.output, "jarrays");
    write(code, "jtable_size");
    write(*run.output, "jcells");
}

// The driver around the action switch; in the split form the switch calls the methods that
// follow yyparse; see java_action_methods.h.
void JavaParserWriter::driver() {
    write(code, "jbody");
    if (grammar.interface.has_initial_action) user_code(grammar.interface.initial_action, true);
    write(code, "jbody_loop");
    if (model.split) {
        write(code, "jactions_call");
    } else {
        std::string text;
        for (const SemanticAction& c : model.semantic_actions) text += c.text;
        output_user_text(run, options, Directives::java, text);
    }
    write(code, "jtrailer");
    if (model.split) output_action_methods(code, parser_java, fill, model);
    write(code, "jtrailer_class");
}

// The name a syntax error gives a token, as the text of a Java string literal: the C text,
// whose escapes \a and \v Java spells in octal.
std::string java_message(std::string_view c_text) {
    std::string text;
    for (std::size_t i = 0; i < c_text.size(); ++i) {
        const char c = c_text[i];
        if (c != '\\' || i + 1 == c_text.size()) {
            text += c;
            continue;
        }
        const char e = c_text[++i];
        text += e == 'a' ? "\\007" : e == 'v' ? "\\013" : std::string{'\\', e};
    }
    return text;
}

// The placeholders of the extended language's tables and methods; see note [the extended Java
// parser].
void add_extended(Fill& f, const Options& o, const Grammar& g, const ParserModel& m) {
    add_constant(f, "YYUNDEF", m.undefined_token);
    const JavaExtendedTables x = java_extended_tables(g);
    if (x.token_codes) {
        f.values["YYNTOKENS"] = std::to_string(m.token_codes.size());
        f.numbers["YYTOKCODE"] = m.token_codes;
    }
    if (x.token_names) {
        std::vector<std::string> names;
        for (const std::string& n : m.token_messages) names.push_back(java_message(n));
        f.values["YYTOKNAME"] = string_entries(names);
    }
    if (x.states) f.numbers["YYSTOS"] = m.accessing_symbols;
    if (x.token_table)
        f.values["YYTNAME"] =
            m.packed ? packed_entries(m.token_table) : string_entries(m.token_table);
    f.values["VALUE_TYPE"] = java_value_type(o);
}

}  // namespace

Fill java_fill(const Options& o, const Grammar& g, const ParserModel& m) {
    Fill f;
    const ParserArrays& a = m.arrays;
    f.values = {
        {"CLASS", o.jclass_name},  // as given, even empty
        {"DECLARED_CLASS", o.jclass_name.empty() ? "Parser" : o.jclass_name},
        {"PACKAGE", o.jpackage_name},
        {"EXTENDS", o.jextend_name},
        {"IMPLEMENTS", o.jimplement_name},
        {"STACK_SIZE", std::to_string(o.jstack_size)},
        {"THROWS", o.jyyparse_throws},
        {"YYTABLESIZE", std::to_string(static_cast<int>(a.yytable.size()) - 1)},
        {"YYNAME", m.packed ? packed_entries(m.trace.names) : name_entries(m.trace, "null")},
        {"YYRULE", m.packed ? packed_entries(m.trace.rules) : rule_entries(m.trace)},
    };
    add_constant(f, "ERRCODE", m.errcode);
    add_constant(f, "YYFINAL", m.final_state);
    add_constant(f, "YYMAXTOKEN", m.trace.maxtoken);
    if (g.extended) add_extended(f, o, g, m);
    add_arrays(f, a);  // after the extended arrays, so that they get their types too
    f.conditions = {
        {"package", !o.jpackage_name.empty()},
        {"extends", !o.jextend_name.empty()},
        {"implements", !o.jimplement_name.empty()},
        {"throws", !o.jyyparse_throws.empty()},
        {"run", o.jrun},
        {"construct", o.jconstruct},
        {"final", o.jfinal_class == 1},
        {"packed", m.packed},
        {"union", g.unionized},
        // see note [the extended Java parser]
        {"extended", g.extended},
        {"verbose", g.interface.parse_error != ErrorMessages::SIMPLE},
        {"destructors", !g.interface.destructors.empty()},
        {"printers", !g.interface.printers.empty()},
        {"shifts_end", m.shifts_end},
    };
    f.trace = o.jdebug == 1;
    return f;
}

void write_java_parser(Run& run, const Options& o, const Grammar& g, const ParserModel& m) {
    JavaParserWriter(run, o, g, m).write();
}

}  // namespace grelk
