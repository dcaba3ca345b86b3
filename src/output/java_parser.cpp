// java_parser.cpp: the Java parser class, written top to bottom in the order of
// templates/parser.java: the banner, the user's declarations, the class head, the value stack,
// the token constants, the tables, the trace tables, the trailing code and the driver with the
// semantic actions.

#include "output/java_parser.h"

#include <string>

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
        output_trailing_text(run, options, Directives::java, grammar);
        driver();
    }

private:
    void write(Writer& to, std::string_view section) { parser_java.write(to, section, fill); }
    void code_blocks(CodeKind kind) {
        for (const CodeBlock& c : grammar.code[static_cast<std::size_t>(kind)])
            output_code_block(options, Directives::java, code, run.code_file_name, c, false);
    }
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
    if (g.extended) add_constant(f, "YYUNDEF", m.undefined_token);
    add_arrays(f, a);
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
    };
    f.trace = o.jdebug == 1;
    return f;
}

void write_java_parser(Run& run, const Options& o, const Grammar& g, const ParserModel& m) {
    JavaParserWriter(run, o, g, m).write();
}

}  // namespace grelk
