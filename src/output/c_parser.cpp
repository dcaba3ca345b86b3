// c_parser.cpp: the C parser, written top to bottom: the banner, the user's declarations, the
// token constants, the tables, the trace tables, the value type, the driver's declarations,
// the trailing code and the driver with the semantic actions.

#include "output/c_parser.h"

#include <string>

#include "output/elements.h"
#include "output/skeleton.h"
#include "output/user_text.h"
#include "output/values.h"
#include "output/wide_records.h"

namespace grelk {

namespace {

// Headers of the array blocks, with `short` elements and with `int` ones; the first element
// ends in column 60 in every form.
struct Header {
    const char* narrow;
    const char* wide;
};

// clang-format off
constexpr Header yylhs_header = {"short yylhs[] = {%42d,", "int yylhs[] = {%44d,"};
constexpr Header yylen_header = {"short yylen[] = {%42d,", "int yylen[] = {%44d,"};
constexpr Header yydefred_header = {"short yydefred[] = {%39d,", "int yydefred[] = {%41d,"};
constexpr Header yydgoto_header = {"short yydgoto[] = {%40d,", "int yydgoto[] = {%42d,"};
constexpr Header yysindex_header = {"short yysindex[] = {%39d,", "int yysindex[] = {%41d,"};
constexpr Header yyrindex_header = {"\n};\nshort yyrindex[] = {%39d,", "\n};\nint yyrindex[] = {%41d,"};
constexpr Header yygindex_header = {"\n};\nshort yygindex[] = {%39d,", "\n};\nint yygindex[] = {%41d,"};
constexpr Header yytable_header = {"short yytable[] = {%40d,", "int yytable[] = {%42d,"};
constexpr Header yycheck_header = {"short yycheck[] = {%40d,", "int yycheck[] = {%42d,"};
// clang-format on

// An array block whose element type follows its elements.
void output_block(Writer& w, const Header& header, std::span<const int> elements,
                  bool close = true) {
    output_array(w, fits_short(elements) ? header.narrow : header.wide, elements, close);
}

void output_records_block(Writer& w, const char* header, std::string records) {
    w.put(header);
    records += "\n};\n";
    w.put(records);
}

class CParserWriter {
public:
    CParserWriter(Run& run, const Options& o, const Grammar& g, const ParserModel& m)
        : run(run),
          options(o),
          grammar(g),
          model(m),
          code(*run.code),
          out(*run.output),
          fill(c_fill(o, m)) {}

    void write() {
        banner();
        output_stored_text(run, options, Directives::c);
        token_constants();
        if (model.wide)
            wide_tables();
        else
            classic_tables();
        trace_tables();
        if (default_value_type(grammar)) write(code, "stype");
        if (options.rflag) write(code, "tables");
        write(code, "header");
        output_trailing_text(run, options, Directives::c, grammar);
        driver();
    }

private:
    void write(Writer& to, std::string_view section) {
        write_template_section(to, parser_c_template, section, fill);
    }
    void banner();
    void token_constants();
    void definitions_file();
    void classic_tables();
    void wide_tables();
    void trace_tables();
    void driver();

    Run& run;
    const Options& options;
    const Grammar& grammar;
    const ParserModel& model;
    Writer& code;
    Writer& out;  // the tables: the code file unless -r
    Fill fill;
};

// The banner, the grammar's #ident lines and, with -p, the renaming of the external names
// before any user text can use them, in both files of -r.
void CParserWriter::banner() {
    write(code, "banner");
    out.put(grammar.ident_text);
    if (options.symbol_prefix == "yy") return;
    write(code, "prefix");
    if (options.rflag) write(out, "prefix");
}

void CParserWriter::token_constants() {
    for (const TokenConstant& t : model.tokens)
        code.print("#define %s %d\n", t.name.c_str(), t.value);
    code.print("#define YYERRCODE %d\n", model.errcode);
    if (options.dflag) definitions_file();
}

// The header of -d: guarded, the token numbers, then the value type and yylval where the
// grammar fixes the type (a %union, or the default int when no value has a tag); with tags and
// no %union the type is the user's, and the includer declares it and yylval.
void CParserWriter::definitions_file() {
    Writer& defines = *run.defines;
    write(defines, "defines_open");
    for (const TokenConstant& t : model.tokens)
        defines.print("#define %s %d\n", t.name.c_str(), t.value);
    if (grammar.unionized) {
        copy_temp(run, run.union_file, defines);
        defines.put(" YYSTYPE;\n");
    } else if (default_value_type(grammar)) {
        write(defines, "stype");
    }
    fill.conditions["yylval"] = grammar.unionized || default_value_type(grammar);
    write(defines, "defines_close");
}

void CParserWriter::classic_tables() {
    const ParserArrays& a = model.arrays;
    output_block(out, yylhs_header, a.yylhs);
    output_block(out, yylen_header, a.yylen);
    output_block(out, yydefred_header, a.yydefred);
    output_block(out, yydgoto_header, a.yydgoto);
    output_block(out, yysindex_header, a.yysindex, false);
    output_block(out, yyrindex_header, a.yyrindex, false);
    output_block(out, yygindex_header, a.yygindex);
    code.print("#define YYTABLESIZE %d\n", static_cast<int>(a.yytable.size()) - 1);
    output_block(out, yytable_header, a.yytable);
    output_block(out, yycheck_header, a.yycheck);
}

// The record types (with -r, to the code file as well), yyreductions, yydefred, yyindex,
// YYTABLESIZE (to the code file) and yycells; see note [wide tables].
void CParserWriter::wide_tables() {
    const ParserArrays& a = model.arrays;
    write(out, "wide_types");
    if (options.rflag) write(code, "wide_types");
    std::string records;
    append_records<5>(records, a.yylen.size(),
                      [&](std::size_t r) { return reduction_record(a, model.action_numbers, r); });
    output_records_block(out, "struct yyreduction yyreductions[] = {", std::move(records));
    output_block(out, yydefred_header, a.yydefred);
    records.clear();
    append_records<2>(records, a.yysindex.size(),
                      [&](std::size_t s) { return index_record(a, s); });
    output_records_block(out, "struct yyindex yyindex[] = {", std::move(records));
    code.print("#define YYTABLESIZE %d\n", static_cast<int>(a.yytable.size()) - 1);
    records.clear();
    append_records<2>(records, a.yytable.size(), [&](std::size_t c) { return cell_record(a, c); });
    output_records_block(out, "struct yycell yycells[] = {", std::move(records));
}

// YYFINAL, the YYDEBUG default and YYMAXTOKEN to the code file; the tables to the output file.
void CParserWriter::trace_tables() {
    code.print("#define YYFINAL %d\n", model.final_state);
    code.print("#ifndef YYDEBUG\n#define YYDEBUG %d\n#endif\n", options.tflag ? 1 : 0);
    if (options.rflag)
        out.print("#ifndef YYDEBUG\n#define YYDEBUG %d\n#endif\n", options.tflag ? 1 : 0);
    code.print("#define YYMAXTOKEN %d\n", model.names.maxtoken);
    std::string text = "#if YYDEBUG\nconst char *yyname[] = {";
    text += name_entries(model.names, "0");
    text += "\n};\nconst char *yyrule[] = {\n";
    text += rule_entries(model.names);
    text += "};\n#endif\n";
    out.put(text);
}

// The driver around the action switch; the wide form's switch runs on the action numbers, each
// case as the reader wrote it with its rule number after "case " replaced.
void CParserWriter::driver() {
    write(code, "body");
    std::string text;
    for (std::size_t k = 0; k < model.actions.size(); ++k) {
        const std::string& c = model.actions[k].text;
        if (!model.wide) {
            text += c;
            continue;
        }
        const std::size_t colon = c.find(':');  // after the rule number
        text.append(c, 0, 5);
        text += std::to_string(k + 1);
        text.append(c, colon);
    }
    output_user_text(run, options, Directives::c, text);
    write(code, "trailer");
}

}  // namespace

Fill c_fill(const Options& o, const ParserModel& m) {
    Fill f;
    std::string guard;
    for (char c : o.symbol_prefix)
        guard += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const ParserArrays& a = m.arrays;
    f.values = {
        {"PREFIX", o.symbol_prefix},
        {"HEADER_GUARD", guard + "TAB_H"},
        {"ACTION_TYPE", fits_short(static_cast<int>(m.actions.size())) ? "short" : "int"},
        {"STATE_TYPE", fits_short(a.nstates - 1) ? "short" : "int"},
        {"YYLHS_TYPE", element_type(a.yylhs)},
        {"YYLEN_TYPE", element_type(a.yylen)},
        {"YYDEFRED_TYPE", element_type(a.yydefred)},
        {"YYDGOTO_TYPE", element_type(a.yydgoto)},
        {"YYSINDEX_TYPE", element_type(a.yysindex)},
        {"YYRINDEX_TYPE", element_type(a.yyrindex)},
        {"YYGINDEX_TYPE", element_type(a.yygindex)},
        {"YYTABLE_TYPE", element_type(a.yytable)},
        {"YYCHECK_TYPE", element_type(a.yycheck)},
    };
    f.conditions = {
        {"wide", m.wide},
        {"prefixed", o.symbol_prefix != "yy"},
    };
    return f;
}

void write_c_parser(Run& run, const Options& o, const Grammar& g, const ParserModel& m) {
    CParserWriter(run, o, g, m).write();
}

}  // namespace grelk
