// java_parser.cpp: the Java parser class, written top to bottom: the banner, the user's
// declarations, the class head, the value stack, the token constants, the tables, the trace
// tables, the trailing code and the driver with the semantic actions.

#include "output/java_parser.h"

#include <string>

#include "output/elements.h"
#include "output/jactions.h"
#include "output/jtables.h"
#include "output/skeleton.h"
#include "output/user_text.h"
#include "output/values.h"

namespace grelk {

namespace {

// The type of a Java constant: `short` as every table element by default, `int` when the value
// does not fit.
const char* constant_type(int value) { return fits_short(value) ? "short" : "int"; }

// Headers of the array blocks, with `short` elements and with `int` ones.
struct Header {
    const char* narrow;
    const char* wide;
};

// clang-format off
constexpr Header yylhs_header = {"final static short yylhs[] = {%29d,", "final static int yylhs[] = {%31d,"};
constexpr Header yylen_header = {"final static short yylen[] = {%29d,", "final static int yylen[] = {%31d,"};
constexpr Header yydefred_header = {"final static short yydefred[] = {%26d,", "final static int yydefred[] = {%28d,"};
constexpr Header yydgoto_header = {"final static short yydgoto[] = {%27d,", "final static int yydgoto[] = {%29d,"};
constexpr Header yysindex_header = {"final static short yysindex[] = {%26d,", "final static int yysindex[] = {%28d,"};
constexpr Header yyrindex_header = {"\n};\nfinal static short yyrindex[] = {%26d,", "\n};\nfinal static int yyrindex[] = {%28d,"};
constexpr Header yygindex_header = {"\n};\nfinal static short yygindex[] = {%26d,", "\n};\nfinal static int yygindex[] = {%28d,"};
constexpr Header yytable_header = {"static short yytable[];\nstatic { yytable();}\nstatic void yytable(){\nyytable = new short[]{%27d,",
                                   "static int yytable[];\nstatic { yytable();}\nstatic void yytable(){\nyytable = new int[]{%29d,"};
constexpr Header yycheck_header = {"static short yycheck[];\nstatic { yycheck(); }\nstatic void yycheck() {\nyycheck = new short[] {%27d,",
                                   "static int yycheck[];\nstatic { yycheck(); }\nstatic void yycheck() {\nyycheck = new int[] {%29d,"};
// The declarations of the tables in the packed form, up to their initialisers.
constexpr Header yylhs_head = {"final static short yylhs[] = ", "final static int yylhs[] = "};
constexpr Header yylen_head = {"final static short yylen[] = ", "final static int yylen[] = "};
constexpr Header yydefred_head = {"final static short yydefred[] = ", "final static int yydefred[] = "};
constexpr Header yydgoto_head = {"final static short yydgoto[] = ", "final static int yydgoto[] = "};
constexpr Header yysindex_head = {"final static short yysindex[] = ", "final static int yysindex[] = "};
constexpr Header yyrindex_head = {"final static short yyrindex[] = ", "final static int yyrindex[] = "};
constexpr Header yygindex_head = {"final static short yygindex[] = ", "final static int yygindex[] = "};
constexpr Header yytable_head = {"static short yytable[] = ", "static int yytable[] = "};
constexpr Header yycheck_head = {"static short yycheck[] = ", "static int yycheck[] = "};
// clang-format on

// An array block whose element type follows its elements.
void output_block(Writer& w, const Header& header, std::span<const int> elements,
                  bool close = true) {
    output_array(w, fits_short(elements) ? header.narrow : header.wide, elements, close);
}

// A table in the packed form; see jtables.h.
void output_packed(Writer& w, const Header& head, std::span<const int> elements) {
    output_packed_array(w, fits_short(elements) ? head.narrow : head.wide, elements);
}

class JavaParserWriter {
public:
    JavaParserWriter(Run& run, const Options& o, const Grammar& g, const ParserModel& m)
        : run(run), options(o), grammar(g), model(m), code(*run.code), fill(java_fill(o, m)) {}

    void write() {
        write(code, "jbanner");
        run.output->put(grammar.ident_text);
        stored_text();
        write(code, "jheader");
        output_java_values(run, options, fill);
        token_constants();
        if (model.packed)
            packed_tables();
        else
            classic_tables();
        trace_tables();
        output_trailing_text(run, options, Directives::java, grammar);
        driver();
    }

private:
    void write(Writer& to, std::string_view section) {
        write_template_section(to, parser_java_template, section, fill);
    }
    void stored_text();
    void token_constants();
    void token_interface_end(Writer& defines);
    void classic_tables();
    void packed_tables();
    void trace_tables();
    void driver();

    Run& run;
    const Options& options;
    const Grammar& grammar;
    const ParserModel& model;
    Writer& code;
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

// The token constants go to the class, or with -d to the token interface; YYERRCODE stays in
// the class.
void JavaParserWriter::token_constants() {
    Writer* defines = options.dflag ? run.defines : nullptr;
    if (defines != nullptr) {
        if (!options.jpackage_name.empty())
            defines->print("package %s;\n", options.jpackage_name.c_str());
        defines->print("public interface %s%s {\n", options.jclass_name.c_str(), "Tokens");
    }
    Writer& to = defines != nullptr ? *defines : code;
    for (const TokenConstant& t : model.tokens)
        to.print("public final static %s %s=%d;\n", constant_type(t.value), t.name.c_str(),
                 t.value);
    code.print("public final static %s YYERRCODE=%d;\n", constant_type(model.errcode),
               model.errcode);
    if (defines != nullptr) token_interface_end(*defines);
}

// The union as the C header has it, inside the interface, and the interface's end.
void JavaParserWriter::token_interface_end(Writer& defines) {
    if (grammar.unionized) {
        copy_temp(run, run.union_file, defines);
        defines.put(" YYSTYPE;\n");
        defines.put("extern YYSTYPE yylval;\n");
    }
    defines.put("}\n");
}

void JavaParserWriter::classic_tables() {
    const ParserArrays& a = model.arrays;
    Writer& out = *run.output;
    output_block(out, yylhs_header, a.yylhs);
    output_block(out, yylen_header, a.yylen);
    output_block(out, yydefred_header, a.yydefred);
    output_block(out, yydgoto_header, a.yydgoto);
    output_block(out, yysindex_header, a.yysindex, false);
    output_block(out, yyrindex_header, a.yyrindex, false);
    output_block(out, yygindex_header, a.yygindex);
    code.print("final static int YYTABLESIZE=%d;\n", static_cast<int>(a.yytable.size()) - 1);
    output_block(out, yytable_header, a.yytable);
    out.put("}\n");
    output_block(out, yycheck_header, a.yycheck);
    out.put("}\n");
}

// The unpacking methods, then every table in the packed form; see jtables.h.
void JavaParserWriter::packed_tables() {
    const ParserArrays& a = model.arrays;
    Writer& out = *run.output;
    write(out, "jpacked");
    output_packed(out, yylhs_head, a.yylhs);
    output_packed(out, yylen_head, a.yylen);
    output_packed(out, yydefred_head, a.yydefred);
    output_packed(out, yydgoto_head, a.yydgoto);
    output_packed(out, yysindex_head, a.yysindex);
    output_packed(out, yyrindex_head, a.yyrindex);
    output_packed(out, yygindex_head, a.yygindex);
    code.print("final static int YYTABLESIZE=%d;\n", static_cast<int>(a.yytable.size()) - 1);
    output_packed(out, yytable_head, a.yytable);
    output_packed(out, yycheck_head, a.yycheck);
}

void JavaParserWriter::trace_tables() {
    code.print("final static %s YYFINAL=%d;\n", constant_type(model.final_state),
               model.final_state);
    code.print("final static %s YYMAXTOKEN=%d;\n", constant_type(model.names.maxtoken),
               model.names.maxtoken);
    if (model.packed) {
        output_packed_names(*run.output, model.names);
        return;
    }
    std::string text = "final static String yyname[] = {";
    text += name_entries(model.names, "null");
    text += "\n};\nfinal static String yyrule[] = {\n";
    text += rule_entries(model.names);
    text += "};\n\n";
    run.output->put(text);
}

// The driver around the action switch; in the split form the switch calls the methods that
// follow yyparse; see jactions.h.
void JavaParserWriter::driver() {
    write(code, "jbody");
    if (model.split) {
        write(code, "jactions_call");
    } else {
        std::string text;
        for (const ActionCase& c : model.actions) text += c.text;
        output_user_text(run, options, Directives::java, text);
    }
    write(code, "jtrailer");
    if (model.split) output_action_methods(code, fill, model);
    write(code, "jtrailer_class");
}

}  // namespace

Fill java_fill(const Options& o, const ParserModel& m) {
    Fill f;
    f.values = {
        {"CLASS", o.jclass_name},  // as given, even empty
        {"DECLARED_CLASS", o.jclass_name.empty() ? "Parser" : o.jclass_name},
        {"PACKAGE", o.jpackage_name},
        {"EXTENDS", o.jextend_name},
        {"IMPLEMENTS", o.jimplement_name},
        {"STACK_SIZE", std::to_string(o.jstack_size)},
        {"THROWS", o.jyyparse_throws},
    };
    f.conditions = {
        {"package", !o.jpackage_name.empty()},
        {"extends", !o.jextend_name.empty()},
        {"implements", !o.jimplement_name.empty()},
        {"throws", !o.jyyparse_throws.empty()},
        {"run", o.jrun},
        {"construct", o.jconstruct},
        {"final", o.jfinal_class == 1},
        {"packed", m.packed},
    };
    f.trace = o.jdebug == 1;
    return f;
}

void write_java_parser(Run& run, const Options& o, const Grammar& g, const ParserModel& m) {
    JavaParserWriter(run, o, g, m).write();
}

}  // namespace grelk
