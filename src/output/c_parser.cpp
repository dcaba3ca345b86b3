// c_parser.cpp: the C parser, written top to bottom in the order of templates/parser.c: the
// banner, the user's declarations, the token constants, the tables, the trace tables, the
// value type, the driver's declarations, the trailing code and the driver with the semantic
// actions.

#include "output/c_parser.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "output/elements.h"
#include "output/trace_tables.h"
#include "output/user_text.h"
#include "output/value_type.h"
#include "output/wide_records.h"

namespace grelk {

namespace {

// `name` with its letters in upper case, as a prefix of macro names.
std::string upper_case(std::string_view name) {
    std::string upper;
    for (char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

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

// A symbol's name as a comment of the generated code shows it: "*/" cannot end the comment.
std::string comment_text(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        text += name[i];
        if (name[i] == '*' && i + 1 < name.size() && name[i + 1] == '/') text += ' ';
    }
    return text;
}

// The longest message of a syntax error: its head, the longest token name unexpected (or
// "invalid token"), and the four longest expected, each after its separator.
std::size_t message_size(const std::vector<std::string>& names) {
    std::vector<std::size_t> lengths{std::string_view("invalid token").size()};
    for (const std::string& n : names) lengths.push_back(n.size());
    std::sort(lengths.rbegin(), lengths.rend());
    std::size_t size = std::string_view("syntax error, unexpected ").size() + lengths[0] +
                       std::string_view(", expecting ").size() + 1;
    for (std::size_t k = 0; k < 4 && k < lengths.size(); ++k)
        size += lengths[k] + std::string_view(" or ").size();
    return size;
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

    // see note [the extended parser] for what a grammar of the extended language adds
    void write() {
        code_blocks(*run.code, CodeKind::TOP);
        banner();
        if (extended) {
            extended_declarations();
        } else {
            stored_text();
            token_constants();
        }
        if (options.dflag) definitions_file();
        tables();
        write(*run.code, "trace_constants");
        write(*run.output, "trace_tables");
        if (!extended && declares_value_type(grammar)) default_stype();
        if (options.rflag) write(*run.code, "tables");
        write(*run.code, "header");
        if (locations) write(*run.code, "locations");
        write(*run.code, "globals");
        write(*run.code, pure || locations ? "growstacks" : "growstack");  // see the template
        if (extended) driver_support();
        output_trailing_text(run, options, Directives::c, grammar);
        write(*run.code, "body");
        if (grammar.interface.has_initial_action)
            user_code(*run.code, grammar.interface.initial_action, true);
        write(*run.code, "body_loop");
        output_user_text(run, options, Directives::c, action_text(model));
        write(*run.code, "trailer");
    }

private:
    void write(Writer& to, std::string_view section) { parser_c.write(to, section, fill); }
    void code_blocks(Writer& to, CodeKind kind);
    void user_code(Writer& to, const CodeBlock& code, bool braced);
    void driver_support();
    void symbol_codes(const std::vector<SymbolCode>& codes, bool printers);
    void unused_params();
    void banner();
    void stored_text();
    void extended_declarations();
    void prologue_part(std::string_view text);
    void default_stype() {
        write(*run.code, "stype_open");
        write(*run.code, "stype");
        write(*run.code, "stype_close");
    }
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
    const bool extended = grammar.extended;
    const bool pure = grammar.interface.pure != Purity::IMPURE;
    const bool locations = grammar.interface.locations;
};

// note [the extended parser]
//
// A grammar of the extended language gets more than the classic parser: its %code blocks where
// their kinds go (top before everything, requires before the value type, provides after it and
// the token constants, the others after what the header also holds; requires and provides in
// the header too), the names YYEOF, YYerror, YYUNDEF and YYEMPTY, the value type before the
// provides, the tables its syntax errors name the tokens from (verbose messages, chosen by the
// grammar or by YYERROR_VERBOSE in its prologue), its destructors and printers, its initial
// action, and the driver's exits of that language: YYERROR, YYABORT and YYACCEPT leave the
// values their rule used, "memory exhausted" returns 2, and every exit discards what is left
// on the stacks. A classic grammar has none of it, and its parser stays as it was.

// note [the extended declarations]
//
// The declarations of a grammar of the extended language go to the code file in the order its
// users rely on: the prologue written before the %union (all of it without one) first, so that
// what it defines for the system headers (_GNU_SOURCE, a config.h) comes before any of them;
// then the %code requires blocks, the token constants, the value and location types and the
// %code provides blocks, which is what the header holds; then the prologue written after the
// %union, which may use all of that (the token names in a table of keywords, say), and the
// plain %code blocks. A classic grammar keeps its order: its prologue and union, then the
// token constants.

// note [the parser's interface]
//
// A grammar may make the parser pure, give yyparse and yylex parameters, keep locations and
// prefix the parser's types; the signatures of yylex and yyerror follow from all of them
// together:
//
//   yylex    pure: yylex(&yylval[, &yylloc][, lex params]); impure: yylex([lex params])
//   yyerror  yyerror([&yylloc,] [parse params,] message), the location passed under api.pure
//            full with locations, and under api.pure true only when yyparse has parameters
//   yyparse  yyparse(parse params) or yyparse(void), in the code file and in the header
//
// A pure parser keeps every variable of a parse in yyparse, its stacks too, which it frees as
// it returns; only yydebug stays global. The impure one keeps the classic globals, and with
// locations also yylloc, the result's yyloc and the location stack. With locations YYLTYPE is
// declared beside YYSTYPE (in the header too), YYLLOC_DEFAULT computes each result's location
// before its action, the location stack moves with the value stack (yygrowstacks grows them
// together, on globals or on yyparse's own variables), and the error token stands for the span
// from the first symbol recovery discards to the lookahead. api.prefix renames the types, their
// guards and the special tokens in the header and in the code, where the classic names stand
// for the prefixed ones. Destructors and printers are given the location and yyparse's
// parameters. A grammar that asks for none of it keeps the parser of the extended language.

// The %code blocks of one kind, each after a directive to its line in the grammar and followed
// by one back into the file it is written to.
// The blocks that the header holds too stand in a guard of their own, so that a code file
// that includes its header (in its prologue, say) reads each of them once.
void CParserWriter::code_blocks(Writer& to, CodeKind kind) {
    const std::vector<CodeBlock>& blocks = grammar.code[static_cast<std::size_t>(kind)];
    const bool guarded = kind == CodeKind::REQUIRES || kind == CodeKind::PROVIDES;
    if (blocks.empty()) return;
    if (guarded) write(to, kind == CodeKind::REQUIRES ? "requires_open" : "provides_open");
    for (const CodeBlock& code : blocks) user_code(to, code, false);
    if (guarded) write(to, "code_close");
}

void CParserWriter::user_code(Writer& to, const CodeBlock& code, bool braced) {
    const std::string& file = &to == run.defines ? run.defines_file_name : run.code_file_name;
    output_code_block(options, Directives::c, to, file, code, braced);
}

// The cases of yydestruct or (`printers`) yyprint_value: each group's case labels, its code
// (a printer's after the blank before the value), and the break.
void CParserWriter::symbol_codes(const std::vector<SymbolCode>& codes, bool printers) {
    for (const SymbolCode& c : codes) {
        for (const int sym : c.symbols) {
            fill.values["SYMBOL"] = std::to_string(sym);
            fill.values["SYMBOL_NAME"] = comment_text(grammar.symbol_name[sym]);
            write(*run.code, printers ? "print_case" : "destruct_case");
        }
        if (printers) write(*run.code, "print_code");
        user_code(*run.code, c.code, true);
        write(*run.code, printers ? "print_break" : "destruct_break");
    }
}

// The tables and functions the driver of the extended language uses; see note [the extended
// parser].
void CParserWriter::driver_support() {
    if (grammar.interface.token_table) write(*run.code, "token_table");
    write(*run.code, "symbols");
    const ParserInterface& i = grammar.interface;
    if (!i.destructors.empty()) {
        write(*run.code, "states");
        write(*run.code, "destruct_head");
        unused_params();
        write(*run.code, "destruct_switch");
        symbol_codes(i.destructors, false);
        write(*run.code, "destruct_tail");
    }
    if (!i.printers.empty()) {
        write(*run.code, "print_head");
        unused_params();
        write(*run.code, "print_switch");
        symbol_codes(i.printers, true);
        write(*run.code, "print_tail");
    }
}

// The parameters of yyparse, which a destructor or a printer is given whether its code uses
// them or not.
void CParserWriter::unused_params() {
    for (const Parameter& p : grammar.interface.parse_params) {
        fill.values["PARAM"] = p.name;
        write(*run.code, "unused_param");
    }
}

// The banner, the grammar's #ident lines and, with -p, the renaming of the external names
// before any user text can use them, in both files of -r.
void CParserWriter::banner() {
    write(*run.code, "banner");
    run.output->put(grammar.ident_text);
    if (options.symbol_prefix != "yy") {
        write(*run.code, "prefix");
        if (options.rflag) write(*run.output, "prefix");
    }
    if (!grammar.interface.api_prefix.empty()) {
        write(*run.code, "api_prefix");
        if (options.rflag) write(*run.output, "api_prefix");
    }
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
    // the location type with the value type, for the declarations that follow
    if (locations) {
        directive_to_code(run, options, Directives::c);
        write(*run.code, "ltype");
    }
    run.code->put(std::string_view(text).substr(end));
    directive_to_code(run, options, Directives::c);
}

// see note [the extended declarations]
void CParserWriter::extended_declarations() {
    const std::string text = read_temp(run, run.text_file);
    std::size_t begin = text.size(), end = text.size();
    if (grammar.unionized) {
        begin = static_cast<std::size_t>(grammar.union_begin);
        end = static_cast<std::size_t>(grammar.union_end);
    }
    prologue_part(std::string_view(text).substr(0, begin));
    code_blocks(*run.code, CodeKind::REQUIRES);
    token_constants();
    if (grammar.unionized) {
        write(*run.code, "stype_open");
        run.code->put(std::string_view(text).substr(begin, end - begin));
        write(*run.code, "stype_close");
        directive_to_code(run, options, Directives::c);
    } else if (declares_value_type(grammar)) {
        default_stype();
    }
    if (locations) write(*run.code, "ltype");
    code_blocks(*run.code, CodeKind::PROVIDES);
    prologue_part(std::string_view(text).substr(end));
    code_blocks(*run.code, CodeKind::PLAIN);
}

// A part of the user's declarations, followed by a directive back into the code file.
void CParserWriter::prologue_part(std::string_view text) {
    if (text.empty()) return;
    run.code->put(text);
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
    if (extended) parser_c.append(text, "token_names", fill);
    run.code->put(text);
}

// The header of -d: guarded, the token numbers, then the value type and yylval where the
// grammar fixes the type (a %union, or the default int when no value has a tag); with tags and
// no %union the type is the user's, and the includer declares it and yylval.
void CParserWriter::definitions_file() {
    Writer& defines = *run.defines;
    write(defines, "defines_open");
    code_blocks(defines, CodeKind::REQUIRES);
    std::string text;
    append_tokens(text);
    if (extended) parser_c.append(text, "token_names", fill);
    if (grammar.unionized || declares_value_type(grammar)) {
        parser_c.append(text, "stype_open", fill);
        if (grammar.unionized) {
            fill.values["UNION"] = grammar.union_text;
            parser_c.append(text, "defines_union", fill);
        } else {
            parser_c.append(text, "stype", fill);
        }
        parser_c.append(text, "stype_close", fill);
    }
    if (locations) parser_c.append(text, "ltype", fill);
    defines.put(text);
    write(defines, "defines_yylval");
    if (extended) write(defines, "defines_parse");
    code_blocks(defines, CodeKind::PROVIDES);
    write(defines, "defines_close");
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

// The names and argument lists of the parser's interface; see note [the parser's interface].
void add_interface(Fill& f, const Grammar& g) {
    const ParserInterface& i = g.interface;
    std::string api = "YY";
    if (!i.api_prefix.empty()) api = upper_case(i.api_prefix);
    std::string params, args, comma_params, comma_args, lex_args, comma_lex_args;
    for (const Parameter& p : i.parse_params) {
        params += (params.empty() ? "" : ", ") + p.declaration;
        args += p.name + ", ";
        comma_params += ", " + p.declaration;
        comma_args += ", " + p.name;
    }
    for (const Parameter& p : i.lex_params) {
        lex_args += (lex_args.empty() ? "" : ", ") + p.name;
        comma_lex_args += ", " + p.name;
    }
    f.values.insert({
        {"API_PREFIX", api},
        {"STYPE", api + "STYPE"},
        {"LTYPE", api + "LTYPE"},
        {"VALUE_TYPE", i.value_type},
        {"LOCATION_TYPE", i.location_type},
        {"TOKEN_PREFIX", i.token_prefix},
        {"PARSE_PARAMS", params},
        {"PARSE_ARGS", args},
        {"COMMA_PARSE_PARAMS", comma_params},
        {"COMMA_PARSE_ARGS", comma_args},
        {"LEX_ARGS", lex_args},
        {"COMMA_LEX_ARGS", comma_lex_args},
    });
}

}  // namespace

Fill c_fill(const Options& o, const Grammar& g, const ParserModel& m) {
    const ParserInterface& i = g.interface;
    const bool pure = i.pure != Purity::IMPURE;
    Fill f;
    const std::string guard = upper_case(o.symbol_prefix);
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
        {"yylval", !pure && (g.unionized || declares_value_type(g))},
        // see note [the extended parser]
        {"extended", g.extended},
        {"verbose", g.interface.parse_error != ErrorMessages::SIMPLE},
        {"token_table", g.interface.token_table},
        {"destructors", !g.interface.destructors.empty()},
        {"printers", !g.interface.printers.empty()},
        {"shifts_end", m.shifts_end},
        // see note [the parser's interface]
        {"interface", pure || i.locations || !i.parse_params.empty() || !i.lex_params.empty()},
        {"pure", pure},
        {"impure", !pure},
        {"locations", i.locations},
        {"global_locations", !pure && i.locations},
        {"growstacks", pure || i.locations},
        {"parse_params", !i.parse_params.empty()},
        {"error_location", i.locations && (i.pure == Purity::FULL ||
                                           (i.pure == Purity::PURE && !i.parse_params.empty()))},
        {"token_prefix", !i.token_prefix.empty()},
        {"value_type", !i.value_type.empty()},
        {"location_type", !i.location_type.empty()},
    };
    add_interface(f, g);
    if (g.extended) {
        f.values["YYUNDEF"] = std::to_string(m.undefined_token);
        f.values["YYNTOKENS"] = std::to_string(m.token_codes.size());
        f.values["YYTOKNAME"] = string_entries(m.token_messages);
        f.values["YYMSGSIZE"] = std::to_string(message_size(m.token_messages));
        f.numbers["YYTOKCODE"] = m.token_codes;
        f.numbers["YYSTOS"] = m.accessing_symbols;
    }
    if (g.interface.token_table) f.values["YYTNAME"] = string_entries(m.token_table);
    return f;
}

void write_c_parser(Run& run, const Options& o, const Grammar& g, const ParserModel& m) {
    CParserWriter(run, o, g, m).write();
}

}  // namespace grelk
