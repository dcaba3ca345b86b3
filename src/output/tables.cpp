// tables.cpp: the token constants, YYERRCODE, the rule arrays, yydefred and the packed action
// and goto tables, written after the saved declaration text and before the name tables.

#include "output/tables.h"

#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

#include "base/chars.h"
#include "output/output.h"
#include "output/skeleton.h"

namespace grelk {

namespace {

// Headers of the array blocks; the first element ends in column 60 in both forms.
struct Headers {
    const char* yylhs;
    const char* yylen;
    const char* yydefred;
    const char* yydgoto;
    const char* yysindex;
    const char* yyrindex;  // begins with the closing of yysindex
    const char* yygindex;  // begins with the closing of yyrindex
    const char* yytable;
    const char* yycheck;
};

constexpr Headers c_headers = {
    "short yylhs[] = {%42d,",
    "short yylen[] = {%42d,",
    "short yydefred[] = {%39d,",
    "short yydgoto[] = {%40d,",
    "short yysindex[] = {%39d,",
    "\n};\nshort yyrindex[] = {%39d,",
    "\n};\nshort yygindex[] = {%39d,",
    "short yytable[] = {%40d,",
    "short yycheck[] = {%40d,",
};

constexpr Headers java_headers = {
    "final static short yylhs[] = {%29d,",
    "final static short yylen[] = {%29d,",
    "final static short yydefred[] = {%26d,",
    "final static short yydgoto[] = {%27d,",
    "final static short yysindex[] = {%26d,",
    "\n};\nfinal static short yyrindex[] = {%26d,",
    "\n};\nfinal static short yygindex[] = {%26d,",
    "static short yytable[];\nstatic { yytable();}\nstatic void yytable(){\nyytable = new short[]{%27d,",
    "static short yycheck[];\nstatic { yycheck(); }\nstatic void yycheck() {\nyycheck = new short[] {%27d,",
};

const Headers& headers(const Options& o) { return o.jflag ? java_headers : c_headers; }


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

void append_element(std::string& text, int16_t value) {
    char field[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ','};  // right-aligned, then ','
    int start = 7;
    int magnitude = value < 0 ? -static_cast<int>(value) : value;
    do {
        field[--start] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) field[--start] = '-';
    if (start > 2) start = 2;  // at least five columns
    text.append(field + start, field + 8);
}

void output_array(Writer& w, const char* header, std::span<const int16_t> elements, bool close) {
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
            to.print("public final static short %s=%d;\n", name.c_str(), value);
        } else {
            code.print("#define %s %d\n", name.c_str(), value);
            if (defines != nullptr) defines->print("#define %s %d\n", name.c_str(), value);
        }
    }
    if (o.jflag)
        code.print("public final static short YYERRCODE=%d;\n", g.symbol_value[1]);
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

void output_rule_data(Run& run, const Options& o, const Grammar& g) {
    // Table rule k is rule k + 2; the accept rule comes first with its two symbols.
    std::vector<int16_t> lhs{g.symbol_value[g.start_symbol]};
    std::vector<int16_t> len{2};
    for (int r = 3; r < g.nrules; ++r) {
        lhs.push_back(g.symbol_value[g.rlhs[r]]);
        len.push_back(static_cast<int16_t>(g.rrhs[r + 1] - g.rrhs[r] - 1));
    }
    output_array(*run.output, headers(o).yylhs, lhs);
    output_array(*run.output, headers(o).yylen, len);
}

void output_yydefred(Run& run, const Options& o, const ParseActions& actions) {
    std::vector<int16_t> defred;
    for (int16_t rule : actions.defred)
        defred.push_back(static_cast<int16_t>(rule != 0 ? rule - 2 : 0));
    output_array(*run.output, headers(o).yydefred, defred);
}

void output_actions(Run& run, const Options& o, const Grammar& g, const Tables& c) {
    const Headers& h = headers(o);
    Writer& out = *run.output;
    const int nstates = c.nstates;
    output_array(out, h.yydgoto, c.dgoto);

    const std::span<const int16_t> base(c.packed.base);
    output_array(out, h.yysindex, base.subspan(0, nstates), false);
    output_array(out, h.yyrindex, base.subspan(nstates, nstates), false);
    // The last vector, the column $accept would have, is never printed.
    output_array(out, h.yygindex, base.subspan(2 * nstates, g.nvars - 1));

    if (o.jflag)
        run.code->print("final static int YYTABLESIZE=%d;\n", c.packed.high);
    else
        run.code->print("#define YYTABLESIZE %d\n", c.packed.high);
    const std::size_t ncells = static_cast<std::size_t>(c.packed.high) + 1;
    output_array(out, h.yytable, std::span(c.packed.table).first(ncells));
    if (o.jflag) out.put("}\n");
    output_array(out, h.yycheck, std::span(c.packed.check).first(ncells));
    if (o.jflag) out.put("}\n");
}

}  // namespace grelk
