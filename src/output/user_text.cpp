// user_text.cpp: the copies of the user's text into the code file.
//
// note [line directives into the code file]
//
// After each piece of copied user text a directive points the compiler back at the generated
// file itself. The code writer counts every line end it has written, so when it has written N
// lines the directive becomes line N + 1 and names line N + 2, the line after it. Text that
// goes to another stream (the tables file of -r, the definitions file) is counted by that
// stream's writer and never moves the code file's count.

#include "output/user_text.h"

#include <cstdio>
#include <vector>

namespace grelk {

namespace {

constexpr std::size_t copy_block = 8192;  // bytes per read of a temporary file

void line_directive(Writer& code, const Options& o, Directives form, int lineno,
                    const std::string& file) {
    if (!o.lflag) code.put(line_directive_text(form == Directives::java, lineno, file));
}

void rewind_temp(Run& run, TempFile& temp) {
    if (temp.fp == nullptr) open_error(run.diag, temp.name);
    // a write that failed earlier leaves only the error flag behind
    if (std::fflush(temp.fp) != 0 || std::ferror(temp.fp)) write_error(run.diag, temp.name);
    if (std::fseek(temp.fp, 0, SEEK_SET) != 0) open_error(run.diag, temp.name);
}

}  // namespace

std::string read_temp(Run& run, TempFile& temp) {
    rewind_temp(run, temp);
    std::string text;
    std::vector<char> block(copy_block);
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), temp.fp)) > 0;)
        text.append(block.data(), n);
    if (std::ferror(temp.fp)) read_error(run.diag, temp.name);
    return text;
}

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

// See note [line directives into the code file].
void directive_to_code(Run& run, const Options& o, Directives form) {
    line_directive(*run.code, o, form, run.code->outline + 2, run.code_file_name);
}

void output_user_text(Run& run, const Options& o, Directives form, std::string_view text) {
    if (text.empty()) return;
    run.code->put(text);
    if (text.back() != '\n') run.code->putc('\n');
    directive_to_code(run, o, form);
}

void output_stored_text(Run& run, const Options& o, Directives form) {
    if (copy_temp(run, run.text_file, *run.code) < 0) return;
    directive_to_code(run, o, form);
}

void output_code_block(const Options& o, Directives form, Writer& to, const std::string& to_name,
                       const CodeBlock& code, bool braced) {
    line_directive(to, o, form, code.lineno, o.input_file_name);
    if (braced) to.putc('{');
    to.put(code.text);
    if (braced) to.putc('}');
    if (braced || code.text.empty() || code.text.back() != '\n') to.putc('\n');
    line_directive(to, o, form, to.outline + 2, to_name);
}

void output_trailing_text(Run& run, const Options& o, Directives form, const Grammar& g) {
    if (!g.has_trailer) return;
    Writer& code = *run.code;
    const std::string& input = o.input_file_name;
    if (g.trailer_line.empty() || g.trailer_line == "\n") {
        if (g.trailer_rest.empty()) return;
        line_directive(code, o, form, g.trailer_lineno + 1, input);
    } else {
        line_directive(code, o, form, g.trailer_lineno, input);
        code.put(g.trailer_line);
    }
    code.put(g.trailer_rest);
    const std::string& last = g.trailer_rest.empty() ? g.trailer_line : g.trailer_rest;
    if (last.back() != '\n') code.putc('\n');
    directive_to_code(run, o, form);
}

}  // namespace grelk
