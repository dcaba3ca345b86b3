// writer.cpp: counted output.

#include "base/writer.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "base/chars.h"

namespace grelk {

// The only place, with putc, where outline advances, so text sent to fp by another route would
// leave the count short.
void Writer::put(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), fp);
    outline += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void Writer::putc(char c) {
    std::putc(c, fp);
    if (c == '\n') ++outline;
}

// Formats into a stack buffer first and goes to the heap only for longer text. Both paths end in
// put, which does the counting.
void Writer::print(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass needs its own copy, ended on each return
    // path.
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
    // n excludes the terminating null: 511 characters still fit in small, while 512 take the heap
    // path with a buffer of 513.
    if (static_cast<std::size_t>(n) < sizeof small) {
        va_end(again);
        put(std::string_view(small, static_cast<std::size_t>(n)));
        return;
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    put(std::string_view(big.data(), static_cast<std::size_t>(n)));
}

namespace {

// A length of 0 from escape_byte means the byte stands for itself; otherwise exactly n characters
// of escape are appended, with no terminator needed.
void append_escaped(std::string& to, unsigned char c, bool ascii) {
    char escape[4];
    const int n = escape_byte(c, ascii, escape);
    if (n == 0)
        to += static_cast<char>(c);
    else
        to.append(escape, static_cast<std::size_t>(n));
}

}  // namespace

std::string quoted_file_name(std::string_view name, bool ascii) {
    std::string quoted;
    for (unsigned char c : name) {
        // Only the backslash is added here; the byte itself follows through append_escaped, so a"b
        // becomes a\"b.
        if (c == '"' || c == '\\') quoted += '\\';
        append_escaped(quoted, c, ascii);
    }
    return quoted;
}

std::string line_directive_text(bool java, int lineno, std::string_view file) {
    std::string text = java ? "//#line " : "#line ";
    text += std::to_string(lineno);
    text += " \"";
    text += quoted_file_name(file, java);
    text += "\"\n";
    return text;
}

// The name inside c_directive is already quoted, so bytes below 128 are copied as they are;
// quoting again would double its backslashes.
std::string java_directive(std::string_view c_directive) {
    // Both forms escape the same bytes below 128; only the bytes above differ.
    std::string text = "//";
    for (unsigned char c : c_directive) {
        if (c < 128)
            text += static_cast<char>(c);
        else
            append_escaped(text, c, true);
    }
    return text;
}

}  // namespace grelk
