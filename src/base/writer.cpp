// writer.cpp: counted output.

#include "base/writer.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

namespace grelk {

void Writer::put(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), fp);
    outline += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void Writer::putc(char c) {
    std::putc(c, fp);
    if (c == '\n') ++outline;
}

void Writer::print(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        return;
    }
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

std::string quoted_file_name(std::string_view name) {
    std::string quoted;
    for (char c : name) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted;
}

std::string line_directive_text(bool java, int lineno, std::string_view file) {
    std::string text = java ? "//#line " : "#line ";
    text += std::to_string(lineno);
    text += " \"";
    text += quoted_file_name(file);
    text += "\"\n";
    return text;
}

}  // namespace grelk
