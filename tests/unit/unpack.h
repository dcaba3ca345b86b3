// unpack.h: the numbers of the packed Java tables read back as yyunpack reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grelk::test {

// The numbers of packed strings read the way yyunpack reads them (its text is in the parser
// sections): the count, then the elements.
inline std::vector<int> unpack(const std::vector<std::string>& parts) {
    std::vector<int> numbers;
    uint32_t v = 0;
    int shift = 0;
    for (const std::string& p : parts) {
        for (const char ch : p) {
            const int c = static_cast<unsigned char>(ch);
            if (c >= ']') {
                v |= static_cast<uint32_t>(c - ']') << shift;
                shift += 5;
                continue;
            }
            v |= static_cast<uint32_t>(c - '#') << shift;
            numbers.push_back(static_cast<int>((v >> 1) ^ (0u - (v & 1))));
            v = 0;
            shift = 0;
        }
    }
    return numbers;
}

}  // namespace grelk::test
