// writer.h: a stream of generated text that counts the line ends written to it, so that line
// directives pointing into the generated file never depend on callers counting.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace grelk {

class Writer {
public:
    // Writes text; outline += its newlines.
    void put(std::string_view text);
    void putc(char c);
    [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

    int outline = 0;  // line ends written so far
    std::FILE* fp = nullptr;
    std::string name;       // the name the user knows the file by, for messages
    std::string temp_name;  // where it is written until the run succeeds (empty: no rename)
    std::string target;     // the file the rename replaces: `name`, or where its links lead
};

// A file name as it stands between the quotes of a line directive: a double quote and a
// backslash are escaped as in a C string literal, and so is every control character (see
// escape_byte). With `ascii`, for a Java comment, so are the bytes above 127: javac reads the
// source as UTF-8, and a carriage return would end the comment. Other names come out unchanged.
std::string quoted_file_name(std::string_view name, bool ascii);

// A line directive naming line `lineno` of `file`: "#line N \"FILE\"" in C, the same behind
// "//" in Java, with its newline.
std::string line_directive_text(bool java, int lineno, std::string_view file);

// The Java form of the C line directive `c_directive` (its newline excluded), for directives
// written before a Java directive chose the target.
std::string java_directive(std::string_view c_directive);

}  // namespace grelk
