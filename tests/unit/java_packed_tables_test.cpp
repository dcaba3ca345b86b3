// java_packed_tables_test.cpp: the packed form of the Java tables: numbers that read back as
// written, and string constants cut where the class file allows.

#include "output/java_packed_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "test_support.h"
#include "unpack.h"

namespace grelk {
namespace {

// The string constants of one packed array, as packed_numbers writes them: each in quotes, one
// a line.
std::vector<std::string> packed_strings(const std::vector<int>& elements) {
    const std::string text = packed_numbers(elements);
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < text.size();) {
        EXPECT_EQ(text[at], '"') << text.substr(at, 40);
        const std::size_t end = text.find('"', at + 1);
        parts.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
        if (at < text.size()) {
            EXPECT_EQ(text.substr(at, 2), ",\n");
            at += 2;
        }
    }
    return parts;
}

TEST(JavaPackedTables, NumbersReadBackAsWrittenAndNeedNoEscapes) {
    const std::vector<int> values = {0,      -1,      1,       15,      16,       31,
                                     32,     -16,     -17,     32767,   -32768,   40000,
                                     -39999, 1 << 20, INT_MAX, INT_MIN, 12345678, -7};
    std::string text;
    for (const int v : values) append_packed(text, v);
    for (const char c : text) {
        ASSERT_TRUE(('#' <= c && c <= 'B') || (']' <= c && c <= '|')) << int(c);
    }
    EXPECT_EQ(test::unpack({text}), values);
    // Small numbers take one character each: -1 .. 15 fold to 0 .. 31.
    std::string small;
    for (int v = -16; v <= 15; ++v) append_packed(small, v);
    EXPECT_EQ(small.size(), 32u);
}

TEST(JavaPackedTables, LongArraysArePiecesOfAtMost60000Characters) {
    std::vector<int> elements;
    for (int i = 0; i < 40000; ++i) elements.push_back(i % 3 == 0 ? -1 : 70000 + i * 7);
    const std::vector<std::string> parts = packed_strings(elements);
    ASSERT_GT(parts.size(), 2u);
    for (const std::string& p : parts) EXPECT_LE(p.size(), 60000u);
    std::vector<int> expected = {static_cast<int>(elements.size())};
    expected.insert(expected.end(), elements.begin(), elements.end());
    EXPECT_EQ(test::unpack(parts), expected);  // no number is cut between two pieces
}

TEST(JavaPackedTables, TextPiecesAreCutBetweenEscapesAndCharacters) {
    // {text, limit}: escapes of two bytes, UTF-8 characters of two to four
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"ab\\\"cd\\\\e\\nf", 3},
        {"x\xc3\xa9y\xe2\x82\xac\xf0\x9f\x98\x80z", 4},
        {"\\\\\\\\\\\\", 3},
        {"", 5},
    };
    for (const auto& [text, limit] : cases) {
        SCOPED_TRACE(text);
        const std::vector<std::string> pieces = string_pieces(text, limit);
        std::string joined;
        for (const std::string& p : pieces) {
            EXPECT_LE(p.size(), limit);
            // Every backslash begins an escape: an odd run at the end splits one.
            const std::size_t run = p.size() - (p.find_last_not_of('\\') + 1);
            EXPECT_EQ(run % 2, 0u) << "a piece ends inside an escape: " << p;
            // A piece never begins with the continuation of a character.
            if (!p.empty()) {
                EXPECT_NE(static_cast<unsigned char>(p[0]) & 0xC0, 0x80u) << p;
            }
            joined += p;
        }
        EXPECT_EQ(joined, text);
    }
}

}  // namespace
}  // namespace grelk
