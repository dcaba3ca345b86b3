// output.cpp: the output phase. Writes the saved declaration text, the tables and constants,
// the name tables, the value support and the sections of the parser template in their fixed
// order, with the trailing user code and the actions between the sections.
//
// note [line directives into the code file]
//
// After each piece of copied user text a directive points the compiler back at the generated
// file itself. The code writer counts every line end it has written, so when it has written N
// lines the directive becomes line N + 1 and names line N + 2, the line after it. Text that
// goes to another stream (the tables file of -r, the definitions file) is counted by that
// stream's writer and never moves the code file's count.

#include "output/output.h"

#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

#include "output/jactions.h"
#include "output/jtables.h"
#include "output/names.h"
#include "output/skeleton.h"
#include "output/tables.h"
#include "output/values.h"

namespace grelk {

namespace {

constexpr std::size_t copy_block = 8192;  // bytes per read of a temporary file

void line_directive(Writer& code, const Options& o, int lineno, const std::string& file) {
    if (!o.lflag) code.put(line_directive_text(o.jflag, lineno, file));
}

// A directive naming the code file's line after it; see note [line directives into the code
// file].
void directive_to_code(Run& run, const Options& o) {
    line_directive(*run.code, o, run.code->outline + 2, run.code_file_name);
}

}  // namespace

namespace {

void rewind_temp(Run& run, TempFile& temp) {
    if (temp.fp == nullptr) open_error(run.diag, temp.name);
    // a write that failed earlier leaves only the error flag behind
    if (std::fflush(temp.fp) != 0 || std::ferror(temp.fp)) write_error(run.diag, temp.name);
    if (std::fseek(temp.fp, 0, SEEK_SET) != 0) open_error(run.diag, temp.name);
}

// The whole text of a temporary file of the run.
std::string read_temp(Run& run, TempFile& temp) {
    rewind_temp(run, temp);
    std::string text;
    std::vector<char> block(copy_block);
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), temp.fp)) > 0;)
        text.append(block.data(), n);
    if (std::ferror(temp.fp)) read_error(run.diag, temp.name);
    return text;
}

}  // namespace

int copy_temp(Run& run, TempFile& temp, Writer& to) {
    rewind_temp(run, temp);
    std::vector<char> block(copy_block);
    int last = -1;
    for (;;) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), temp.fp);
        if (n == 0) break;
        to.put(std::string_view(block.data(), n));
        last = static_cast<unsigned char>(block[n - 1]);
    }
    if (std::ferror(temp.fp)) read_error(run.diag, temp.name);
    return last;
}

void output_stored_text(Run& run, const Options& o, const Grammar& g) {
    if (o.jflag && !g.c_directives.empty()) {
        // Directives written before a %J directive chose Java become "//#line".
        std::string text = read_temp(run, run.text_file);
        for (auto at = g.c_directives.rbegin(); at != g.c_directives.rend(); ++at) {
            const std::size_t from = static_cast<std::size_t>(*at);
            const std::size_t length = text.find('\n', from) - from;
            text.replace(from, length, java_directive(std::string_view(text).substr(from, length)));
        }
        run.code->put(text);
    } else if (copy_temp(run, run.text_file, *run.code) < 0) {
        return;
    }
    directive_to_code(run, o);
}

void output_trailing_text(Run& run, const Options& o, const Grammar& g) {
    if (!g.has_trailer) return;
    Writer& code = *run.code;
    const std::string& input = o.input_file_name;
    if (g.trailer_line.empty() || g.trailer_line == "\n") {
        if (g.trailer_rest.empty()) return;
        line_directive(code, o, g.trailer_lineno + 1, input);
    } else {
        line_directive(code, o, g.trailer_lineno, input);
        code.put(g.trailer_line);
    }
    code.put(g.trailer_rest);
    const std::string& last = g.trailer_rest.empty() ? g.trailer_line : g.trailer_rest;
    if (last.back() != '\n') code.putc('\n');
    directive_to_code(run, o);
}

void output_semantic_actions(Run& run, const Options& o) {
    const int last = copy_temp(run, run.action_file, *run.code);
    if (last < 0) return;
    if (last != '\n') run.code->putc('\n');
    directive_to_code(run, o);
}

namespace {

// By table rule, the number of its case among `cases` (1 up), 0 for a rule without one.
std::vector<int> rule_actions(const std::vector<ActionCase>& cases, std::size_t nrules) {
    std::vector<int> numbers(nrules, 0);
    for (std::size_t k = 0; k < cases.size(); ++k)
        numbers[static_cast<std::size_t>(cases[k].rule)] = static_cast<int>(k + 1);
    return numbers;
}

// The action switch of the wide C form, whose cases are the actions' numbers: each case as the
// reader wrote it, its rule number after "case " replaced by its number; see note [wide
// tables] in tables.cpp.
void output_numbered_actions(Run& run, const Options& o, const std::vector<ActionCase>& cases) {
    if (cases.empty()) return;
    std::string text;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string& c = cases[k].text;
        assert(c.starts_with("case "));
        const std::size_t colon = c.find(':');  // after the rule number
        text.append(c, 0, 5);
        text += std::to_string(k + 1);
        text.append(c, colon);
    }
    run.code->put(text);
    if (text.back() != '\n') run.code->putc('\n');
    directive_to_code(run, o);
}

}  // namespace

void output(Run& run, const Options& o, const Grammar& g, const ParseActions& actions,
            const Tables& compacted) {
    Writer& code = *run.code;
    output_stored_text(run, o, g);
    if (o.jflag) {
        write_section(code, o, "jheader");
        output_stype(run, o, g);
    }
    output_defines(run, o, g);
    const ParserArrays arrays = parser_arrays(g, actions, compacted);
    const NameTables names = name_tables(g);
    const bool packed = o.jflag && !java_arrays_fit(o, g, arrays, names);
    // The wide C form numbers the actions in its tables and its switch (note [wide tables] in
    // tables.cpp), so it reads them first.
    const bool wide = !o.jflag && wide_c_tables(arrays);
    std::vector<ActionCase> cases;
    if (wide || o.jflag) cases = action_cases(read_temp(run, run.action_file), g.action_cases);
    // The state stack, the records and the -r declarations name each array's element type.
    Fill fill = c_fill(o);
    add_element_types(fill, arrays, static_cast<int>(cases.size()));
    fill.conditions["wide"] = wide;
    if (wide) {
        output_wide_tables(run, o, fill, arrays,
                           wide_tables(arrays, rule_actions(cases, arrays.yylen.size())));
    } else {
        output_rule_data(run, o, arrays, packed);
        output_yydefred(run, o, arrays, packed);
        output_actions(run, o, arrays, packed);
    }
    output_debug(run, o, g, actions.final_state, names, packed);
    if (!o.jflag) output_stype(run, o, g);
    if (!o.jflag) {
        if (o.rflag) write_template_section(code, parser_c_template, "tables", fill);
        write_template_section(code, parser_c_template, "header", fill);
    }
    output_trailing_text(run, o, g);
    if (!o.jflag) {
        write_template_section(code, parser_c_template, "body", fill);
        if (wide)
            output_numbered_actions(run, o, cases);
        else
            output_semantic_actions(run, o);
        write_template_section(code, parser_c_template, "trailer", fill);
        return;
    }
    write_section(code, o, "jbody");
    // Actions too large for one method go into methods after yyparse; see jactions.h.
    const bool split = !actions_fit(cases, !packed);
    if (split)
        output_actions_call(code, o);
    else
        output_semantic_actions(run, o);
    write_section(code, o, "jtrailer");
    if (split) output_action_methods(code, o, cases, packed, arrays.yylen.size());
    write_section(code, o, "jtrailer_class");
}

}  // namespace grelk
