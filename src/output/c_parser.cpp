// c_parser.cpp: the C parser, written top to bottom in the order of templates/parser.c: the
// banner, the user's declarations, the token constants, the tables, the trace tables, the
// value type, the driver's declarations, the trailing code and the driver with the semantic
// actions.

#include "output/c_parser.h"

#include <string>

#include "output/elements.h"
#include "output/user_text.h"
#include "output/value_type.h"
#include "output/wide_records.h"

namespace grelk {

namespace {

// The records of the wide form, as the yyreductions, yyindex and yycells placeholders hold them;
// see note [wide tables].
void add_records(Fill& f, const ParserModel& m) {
    const ParserArrays& a = m.arrays;
    append_records<5>(f.values["YYREDUCTIONS"], a.yylen.size(),
                      [&](std::size_t r) { return reduction_record(a, m.action_numbers, r); });
    append_records<2>(f.values["YYINDEX"], a.yysindex.size(),
                      [&](std::size_t s) { return index_record(a, s); });
    append_records<2>(f.values["YYCELLS"], a.yytable.size(),
                      [&](std::size_t c) { return cell_record(a, c); });
}

// The wide form's switch runs on the action numbers: each case as the reader wrote it, its rule
// number after "case " replaced by its number; see note [wide tables].
std::string numbered_actions(const ParserModel& m) {
    std::string text;
    for (std::size_t k = 0; k < m.semantic_actions.size(); ++k) {
        const std::string& c = m.semantic_actions[k].text;
        const std::size_t colon = c.find(':');  // after the rule number
        text.append(c, 0, 5);
        text += std::to_string(k + 1);
        text.append(c, colon);
    }
    return text;
}

std::string action_text(const ParserModel& m) {
    if (m.wide) return numbered_actions(m);
    std::string text;
    for (const SemanticAction& c : m.semantic_actions) text += c.text;
    return text;
}

class CParserWriter {
public:
    CParserWriter(Run& run, const Options& o, const Grammar& g, const ParserModel& m)
        : run(run), options(o), grammar(g), model(m), fill(c_fill(o, g, m)) {}

    void write() {
        banner();
        stored_text();
        token_constants();
        if (options.dflag) definitions_file();
        tables();
        write(*run.code, "trace_constants");
        write(*run.output, "trace_tables");
        if (default_value_type(grammar)) {
            write(*run.code, "stype_open");
            write(*run.code, "stype");
            write(*run.code, "stype_close");
        }
        if (options.rflag) write(*run.code, "tables");
        write(*run.code, "header");
        output_trailing_text(run, options, Directives::c, grammar);
        write(*run.code, "body");
        output_user_text(run, options, Directives::c, action_text(model));
        write(*run.code, "trailer");
    }

private:
    void write(Writer& to, std::string_view section) { parser_c.write(to, section, fill); }
    void banner();
    void stored_text();
    void append_tokens(std::string& text);
    void token_constants();
    void definitions_file();
    void tables();

    Run& run;
    const Options& options;
    const Grammar& grammar;
    const ParserModel& model;
    const Template parser_c{parser_c_template};
    Fill fill;
};

// The banner, the grammar's #ident lines and, with -p, the renaming of the external names
// before any user text can use them, in both files of -r.
void CParserWriter::banner() {
    write(*run.code, "banner");
    run.output->put(grammar.ident_text);
    if (options.symbol_prefix == "yy") return;
    write(*run.code, "prefix");
    if (options.rflag) write(*run.output, "prefix");
}

// The user's declarations as the reader stored them, the typedef of a %union guarded among them.
void CParserWriter::stored_text() {
    if (!grammar.unionized) {
        output_stored_text(run, options, Directives::c);
        return;
    }
    const std::string text = read_temp(run, run.text_file);
    const auto begin = static_cast<std::size_t>(grammar.union_begin);
    const auto end = static_cast<std::size_t>(grammar.union_end);
    run.code->put(std::string_view(text).substr(0, begin));
    write(*run.code, "stype_open");
    run.code->put(std::string_view(text).substr(begin, end - begin));
    write(*run.code, "stype_close");
    run.code->put(std::string_view(text).substr(end));
    directive_to_code(run, options, Directives::c);
}

// The token constants, the same in the code file and the header of -d.
void CParserWriter::append_tokens(std::string& text) {
    for (const TokenConstant& t : model.tokens) {
        fill.values["NAME"] = t.name;
        fill.values["VALUE"] = std::to_string(t.value);
        parser_c.append(text, "token", fill);
    }
}

void CParserWriter::token_constants() {
    std::string text;
    append_tokens(text);
    parser_c.append(text, "errcode", fill);
    run.code->put(text);
}

// The header of -d: guarded, the token numbers, then the value type and yylval where the
// grammar fixes the type (a %union, or the default int when no value has a tag); with tags and
// no %union the type is the user's, and the includer declares it and yylval.
void CParserWriter::definitions_file() {
    std::string text;
    parser_c.append(text, "defines_open", fill);
    append_tokens(text);
    if (grammar.unionized || default_value_type(grammar)) {
        parser_c.append(text, "stype_open", fill);
        if (grammar.unionized) {
            fill.values["UNION"] = read_temp(run, run.union_file);
            parser_c.append(text, "defines_union", fill);
        } else {
            parser_c.append(text, "stype", fill);
        }
        parser_c.append(text, "stype_close", fill);
    }
    parser_c.append(text, "defines_close", fill);
    run.defines->put(text);
}

// The arrays or the records, YYTABLESIZE to the code file, then the cells; see note [wide
// tables].
void CParserWriter::tables() {
    if (model.wide) {
        add_records(fill, model);
        write(*run.output, "wide_types");
        if (options.rflag) write(*run.code, "wide_types");
    }
    write(*run.output, "arrays");
    write(*run.code, "table_size");
    write(*run.output, "cells");
}

}  // namespace

Fill c_fill(const Options& o, const Grammar& g, const ParserModel& m) {
    Fill f;
    std::string guard;
    for (char c : o.symbol_prefix)
        guard += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const ParserArrays& a = m.arrays;
    f.values = {
        {"PREFIX", o.symbol_prefix},
        {"HEADER_GUARD", guard + "TAB_H"},
        {"ERRCODE", std::to_string(m.errcode)},
        {"YYTABLESIZE", std::to_string(static_cast<int>(a.yytable.size()) - 1)},
        {"YYFINAL", std::to_string(m.final_state)},
        {"YYDEBUG", o.tflag ? "1" : "0"},
        {"YYMAXTOKEN", std::to_string(m.trace.maxtoken)},
        {"YYNAME", name_entries(m.trace, "0")},
        {"YYRULE", rule_entries(m.trace)},
        {"ACTION_TYPE", fits_short(static_cast<int>(m.semantic_actions.size())) ? "short" : "int"},
        {"STATE_TYPE", fits_short(a.nstates - 1) ? "short" : "int"},
    };
    add_arrays(f, a);
    f.conditions = {
        {"wide", m.wide},
        {"prefixed", o.symbol_prefix != "yy"},
        {"split", o.rflag},
        // the header declares yylval where the grammar fixes the value type
        {"yylval", g.unionized || default_value_type(g)},
    };
    return f;
}

void write_c_parser(Run& run, const Options& o, const Grammar& g, const ParserModel& m) {
    CParserWriter(run, o, g, m).write();
}

}  // namespace grelk
