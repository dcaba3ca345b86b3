// tables.cpp: the token constants, YYERRCODE, the rule arrays, yydefred and the packed action
// and goto tables, written after the saved declaration text and before the name tables.
//
// note [wide tables]
//
// A C parser whose numbers all fit 16 bits keeps the classic arrays, one per quantity. Past
// that the tables are large (2.7 MB at 30,000 rules against 0.15 MB at 3,000), the cache no
// longer holds them, and each of the arrays a step reads is a miss of its own. The wide form
// lays out together what one step reads:
// - yyreductions, by table rule: the length, the left side, the goto row (yygindex) and the
//   default goto (yydgoto) of the left side, and the number of the rule's action. A reduction
//   reads one record instead of four arrays, and the goto no longer waits for the left side.
//   The action switch runs on the action number, 1 up in rule order, so that its cases are
//   dense and the compiler makes one jump of it, not a search over thousands of rule numbers;
// - yyindex, by state: the shift row and the reduce row (yysindex, yyrindex);
// - yycells, by cell: the check and the entry (yycheck, yytable).
// yydefred stays an array of its own: every step reads it, and alone it is the smallest.
// The numbers are those of the classic arrays; each field has the type its array would have.
// On the benchmark grammar of 30,000 rules the parser runs 15 % faster for it (see
// bench/RESULTS.md); most of that is the dense action switch and the goto read with the rule:
// records alone change little, since the loads of one step that do not wait on each other
// already overlap.

#include "output/tables.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "base/chars.h"
#include "output/jtables.h"
#include "output/output.h"
#include "output/skeleton.h"

namespace grelk {

namespace {

// Headers of the array blocks, with `short` elements and with `int` ones; the first element
// ends in column 60 in every form.
struct Header {
    const char* narrow;
    const char* wide;
};

struct Headers {
    Header yylhs;
    Header yylen;
    Header yydefred;
    Header yydgoto;
    Header yysindex;
    Header yyrindex;  // begins with the closing of yysindex
    Header yygindex;  // begins with the closing of yyrindex
    Header yytable;
    Header yycheck;
};

// clang-format off
constexpr Headers c_headers = {
    {"short yylhs[] = {%42d,", "int yylhs[] = {%44d,"},
    {"short yylen[] = {%42d,", "int yylen[] = {%44d,"},
    {"short yydefred[] = {%39d,", "int yydefred[] = {%41d,"},
    {"short yydgoto[] = {%40d,", "int yydgoto[] = {%42d,"},
    {"short yysindex[] = {%39d,", "int yysindex[] = {%41d,"},
    {"\n};\nshort yyrindex[] = {%39d,", "\n};\nint yyrindex[] = {%41d,"},
    {"\n};\nshort yygindex[] = {%39d,", "\n};\nint yygindex[] = {%41d,"},
    {"short yytable[] = {%40d,", "int yytable[] = {%42d,"},
    {"short yycheck[] = {%40d,", "int yycheck[] = {%42d,"},
};

constexpr Headers java_headers = {
    {"final static short yylhs[] = {%29d,", "final static int yylhs[] = {%31d,"},
    {"final static short yylen[] = {%29d,", "final static int yylen[] = {%31d,"},
    {"final static short yydefred[] = {%26d,", "final static int yydefred[] = {%28d,"},
    {"final static short yydgoto[] = {%27d,", "final static int yydgoto[] = {%29d,"},
    {"final static short yysindex[] = {%26d,", "final static int yysindex[] = {%28d,"},
    {"\n};\nfinal static short yyrindex[] = {%26d,", "\n};\nfinal static int yyrindex[] = {%28d,"},
    {"\n};\nfinal static short yygindex[] = {%26d,", "\n};\nfinal static int yygindex[] = {%28d,"},
    {"static short yytable[];\nstatic { yytable();}\nstatic void yytable(){\nyytable = new short[]{%27d,",
     "static int yytable[];\nstatic { yytable();}\nstatic void yytable(){\nyytable = new int[]{%29d,"},
    {"static short yycheck[];\nstatic { yycheck(); }\nstatic void yycheck() {\nyycheck = new short[] {%27d,",
     "static int yycheck[];\nstatic { yycheck(); }\nstatic void yycheck() {\nyycheck = new int[] {%29d,"},
};
// The declarations of the Java tables in the packed form, up to their initialisers.
constexpr Headers packed_heads = {
    {"final static short yylhs[] = ", "final static int yylhs[] = "},
    {"final static short yylen[] = ", "final static int yylen[] = "},
    {"final static short yydefred[] = ", "final static int yydefred[] = "},
    {"final static short yydgoto[] = ", "final static int yydgoto[] = "},
    {"final static short yysindex[] = ", "final static int yysindex[] = "},
    {"final static short yyrindex[] = ", "final static int yyrindex[] = "},
    {"final static short yygindex[] = ", "final static int yygindex[] = "},
    {"static short yytable[] = ", "static int yytable[] = "},
    {"static short yycheck[] = ", "static int yycheck[] = "},
};
// clang-format on

const Headers& headers(const Options& o) { return o.jflag ? java_headers : c_headers; }

// An array block whose element type follows its elements.
void output_block(Writer& w, const Header& header, std::span<const int> elements,
                  bool close = true) {
    output_array(w, fits_short(elements) ? header.narrow : header.wide, elements, close);
}

// A Java table in the packed form; see jtables.h.
void output_packed(Writer& w, const Header& head, std::span<const int> elements) {
    output_packed_array(w, fits_short(elements) ? head.narrow : head.wide, elements);
}

// The constant name of a token that is_C_identifier accepted.
std::string_view constant_name(std::string_view name) {
    if (name.front() != '"') return name;
    return name.substr(1, name.find('"', 1) - 1);
}

void copy_union(Run& run, Writer& defines) {
    copy_temp(run, run.union_file, defines);
    defines.put(" YYSTYPE;\n");
}

}  // namespace

bool fits_short(std::span<const int> elements) {
    for (const int e : elements)
        if (!fits_short(e)) return false;
    return true;
}

const char* java_constant_type(int value) { return fits_short(value) ? "short" : "int"; }

bool wide_c_tables(const ParserArrays& a) {
    for (const std::vector<int>* array : {&a.yylhs, &a.yylen, &a.yydefred, &a.yydgoto, &a.yysindex,
                                          &a.yyrindex, &a.yygindex, &a.yytable, &a.yycheck})
        if (!fits_short(*array)) return true;
    return !fits_short(a.nstates - 1);
}

WideTables wide_tables(const ParserArrays& a, const std::vector<int>& rule_actions) {
    WideTables w;
    const std::size_t nrules = a.yylen.size();
    assert(rule_actions.size() == nrules);
    w.reductions.reserve(nrules * WideTables::reduction_fields);
    for (std::size_t r = 0; r < nrules; ++r) {
        // The accept rule is never reduced; its left side has no goto row.
        const int lhs = a.yylhs[r];
        const bool has_goto = lhs >= 0 && static_cast<std::size_t>(lhs) < a.yygindex.size();
        const auto column = static_cast<std::size_t>(has_goto ? lhs : 0);
        w.reductions.insert(w.reductions.end(),
                            {a.yylen[r], lhs, has_goto ? a.yygindex[column] : 0,
                             has_goto ? a.yydgoto[column] : 0, rule_actions[r]});
    }
    w.index.reserve(a.yysindex.size() * WideTables::index_fields);
    for (std::size_t s = 0; s < a.yysindex.size(); ++s)
        w.index.insert(w.index.end(), {a.yysindex[s], a.yyrindex[s]});
    w.cells.reserve(a.yytable.size() * WideTables::cell_fields);
    for (std::size_t i = 0; i < a.yytable.size(); ++i)
        w.cells.insert(w.cells.end(), {a.yycheck[i], a.yytable[i]});
    return w;
}

void add_element_types(Fill& fill, const ParserArrays& a, int nactions) {
    const auto type = [](std::span<const int> elements) {
        return fits_short(elements) ? "short" : "int";
    };
    fill.values["ACTION_TYPE"] = fits_short(nactions) ? "short" : "int";
    fill.values["STATE_TYPE"] = fits_short(a.nstates - 1) ? "short" : "int";
    fill.values["YYLHS_TYPE"] = type(a.yylhs);
    fill.values["YYLEN_TYPE"] = type(a.yylen);
    fill.values["YYDEFRED_TYPE"] = type(a.yydefred);
    fill.values["YYDGOTO_TYPE"] = type(a.yydgoto);
    fill.values["YYSINDEX_TYPE"] = type(a.yysindex);
    fill.values["YYRINDEX_TYPE"] = type(a.yyrindex);
    fill.values["YYGINDEX_TYPE"] = type(a.yygindex);
    fill.values["YYTABLE_TYPE"] = type(a.yytable);
    fill.values["YYCHECK_TYPE"] = type(a.yycheck);
}

ParserArrays parser_arrays(const Grammar& g, const ParseActions& actions, const Tables& c) {
    ParserArrays a;
    // Table rule k is rule k + 2; the accept rule comes first with its two symbols.
    a.yylhs.push_back(g.symbol_value[g.start_symbol]);
    a.yylen.push_back(2);
    for (int r = 3; r < g.nrules; ++r) {
        a.yylhs.push_back(g.symbol_value[g.rlhs[r]]);
        a.yylen.push_back(g.rrhs[r + 1] - g.rrhs[r] - 1);
    }
    for (const int rule : actions.defred) a.yydefred.push_back(rule != 0 ? rule - 2 : 0);
    a.yydgoto = c.dgoto;
    const int n = c.nstates;
    const std::vector<int>& base = c.packed.base;
    a.yysindex.assign(base.begin(), base.begin() + n);
    a.yyrindex.assign(base.begin() + n, base.begin() + 2 * n);
    // The last vector, the column $accept would have, is never printed.
    a.yygindex.assign(base.begin() + 2 * n, base.begin() + 2 * n + (g.nvars - 1));
    const std::size_t ncells = static_cast<std::size_t>(c.packed.high) + 1;
    a.yytable.assign(c.packed.table.begin(), c.packed.table.begin() + ncells);
    a.yycheck.assign(c.packed.check.begin(), c.packed.check.begin() + ncells);
    a.nstates = n;
    return a;
}

void append_element(std::string& text, int value) {
    char field[16];  // right-aligned digits, then ','
    int start = 15;
    field[start] = ',';
    // The magnitude as unsigned, so that the most negative int has one too.
    const auto bits = static_cast<uint32_t>(value);
    uint32_t magnitude = value < 0 ? 0u - bits : bits;
    do {
        field[--start] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) field[--start] = '-';
    while (start > 10) field[--start] = ' ';  // at least five columns
    text.append(field + start, field + 16);
}

void output_array(Writer& w, const char* header, std::span<const int> elements, bool close) {
    assert(!elements.empty());
    std::string text;
    text.reserve(elements.size() * 6 + 80);
    char buf[160];
    std::snprintf(buf, sizeof buf, header, elements[0]);
    text += buf;
    int count = 10;  // elements on the current line; the header line counts as full
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (count >= 10) {
            text += '\n';
            count = 1;
        } else {
            ++count;
        }
        append_element(text, elements[i]);  // "%5d,"
    }
    if (close) text += "\n};\n";
    w.put(text);
}

namespace {

// An array of records of `fields` numbers each: `header`, then each record in braces, its
// numbers "%d" apart by commas, records of twenty numbers or one record to a line, then
// "\n};\n". Unpadded, the records of a large grammar take a fifth less text than arrays.
void output_records(Writer& w, const char* header, std::span<const int> numbers, int fields) {
    const auto width = static_cast<std::size_t>(fields);
    assert(numbers.size() % width == 0);
    const std::size_t per_line = std::max<std::size_t>(1, 20 / width);
    std::string text = header;
    text.reserve(text.size() + numbers.size() * 7 + numbers.size() / width * 3 + 8);
    char digits[16];
    for (std::size_t i = 0; i < numbers.size(); i += width) {
        text += i / width % per_line == 0 ? "\n{" : "{";
        for (std::size_t k = 0; k < width; ++k) {
            const auto end = std::to_chars(digits, digits + sizeof digits, numbers[i + k]).ptr;
            text.append(digits, end);
            text += k + 1 < width ? ',' : '}';
        }
        text += ',';
    }
    text += "\n};\n";
    w.put(text);
}

}  // namespace

void output_wide_tables(Run& run, const Options& o, const Fill& fill, const ParserArrays& a,
                        const WideTables& wide) {
    Writer& out = *run.output;
    write_template_section(out, parser_c_template, "wide_types", fill);
    if (o.rflag) write_template_section(*run.code, parser_c_template, "wide_types", fill);
    output_records(out, "struct yyreduction yyreductions[] = {", wide.reductions,
                   WideTables::reduction_fields);
    output_block(out, c_headers.yydefred, a.yydefred);
    output_records(out, "struct yyindex yyindex[] = {", wide.index, WideTables::index_fields);
    run.code->print("#define YYTABLESIZE %d\n", static_cast<int>(a.yytable.size()) - 1);
    output_records(out, "struct yycell yycells[] = {", wide.cells, WideTables::cell_fields);
}

bool is_C_identifier(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '"') {
        if (name.size() < 2 || !starts_identifier(name[1])) return false;
        for (std::size_t i = 2; i < name.size() && name[i] != '"'; ++i)
            if (!continues_identifier(name[i])) return false;
        return true;
    }
    if (!starts_identifier(name.front())) return false;
    for (char c : name.substr(1))
        if (!continues_identifier(c)) return false;
    return true;
}

// The C header: guarded, the token numbers, then the value type and yylval where the grammar
// fixes the type (a %union, or the default int when no value has a tag); with tags and no
// %union the type is the user's, and the includer declares it and yylval.
void output_defines(Run& run, const Options& o, const Grammar& g) {
    Writer& code = *run.code;
    Writer* defines = o.dflag ? run.defines : nullptr;
    if (o.jflag && defines != nullptr) {
        if (!o.jpackage_name.empty()) defines->print("package %s;\n", o.jpackage_name.c_str());
        defines->print("public interface %s%s {\n", o.jclass_name.c_str(), "Tokens");
    }
    if (!o.jflag && defines != nullptr) write_section(*defines, o, "defines_open");
    for (int t = 2; t < g.ntokens; ++t) {
        if (!is_C_identifier(g.symbol_name[t])) continue;
        const std::string name(constant_name(g.symbol_name[t]));
        const int value = g.symbol_value[t];
        if (o.jflag) {
            Writer& to = defines != nullptr ? *defines : code;
            to.print("public final static %s %s=%d;\n", java_constant_type(value), name.c_str(),
                     value);
        } else {
            code.print("#define %s %d\n", name.c_str(), value);
            if (defines != nullptr) defines->print("#define %s %d\n", name.c_str(), value);
        }
    }
    if (o.jflag)
        code.print("public final static %s YYERRCODE=%d;\n", java_constant_type(g.symbol_value[1]),
                   g.symbol_value[1]);
    else
        code.print("#define YYERRCODE %d\n", g.symbol_value[1]);
    if (defines == nullptr) return;
    if (o.jflag) {
        if (g.unionized) {  // the union as the C header has it, inside the interface
            copy_union(run, *defines);
            defines->put("extern YYSTYPE yylval;\n");
        }
        defines->put("}\n");
        return;
    }
    const bool typed = g.unionized || g.ntags != 0;
    if (g.unionized)
        copy_union(run, *defines);
    else if (!typed)
        write_section(*defines, o, "stype");
    Fill fill = c_fill(o);
    fill.conditions["yylval"] = g.unionized || !typed;
    write_template_section(*defines, parser_c_template, "defines_close", fill);
}

void output_rule_data(Run& run, const Options& o, const ParserArrays& a, bool packed) {
    if (packed) {
        write_section(*run.output, o, "jpacked");
        output_packed(*run.output, packed_heads.yylhs, a.yylhs);
        output_packed(*run.output, packed_heads.yylen, a.yylen);
        return;
    }
    output_block(*run.output, headers(o).yylhs, a.yylhs);
    output_block(*run.output, headers(o).yylen, a.yylen);
}

void output_yydefred(Run& run, const Options& o, const ParserArrays& a, bool packed) {
    if (packed)
        output_packed(*run.output, packed_heads.yydefred, a.yydefred);
    else
        output_block(*run.output, headers(o).yydefred, a.yydefred);
}

void output_actions(Run& run, const Options& o, const ParserArrays& a, bool packed) {
    const Headers& h = headers(o);
    Writer& out = *run.output;
    if (packed) {
        output_packed(out, packed_heads.yydgoto, a.yydgoto);
        output_packed(out, packed_heads.yysindex, a.yysindex);
        output_packed(out, packed_heads.yyrindex, a.yyrindex);
        output_packed(out, packed_heads.yygindex, a.yygindex);
    } else {
        output_block(out, h.yydgoto, a.yydgoto);
        output_block(out, h.yysindex, a.yysindex, false);
        output_block(out, h.yyrindex, a.yyrindex, false);
        output_block(out, h.yygindex, a.yygindex);
    }

    const int table_size = static_cast<int>(a.yytable.size()) - 1;
    if (o.jflag)
        run.code->print("final static int YYTABLESIZE=%d;\n", table_size);
    else
        run.code->print("#define YYTABLESIZE %d\n", table_size);
    if (packed) {
        output_packed(out, packed_heads.yytable, a.yytable);
        output_packed(out, packed_heads.yycheck, a.yycheck);
        return;
    }
    output_block(out, h.yytable, a.yytable);
    if (o.jflag) out.put("}\n");
    output_block(out, h.yycheck, a.yycheck);
    if (o.jflag) out.put("}\n");
}

}  // namespace grelk
