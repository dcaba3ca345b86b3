// java_packed_tables.h: the packed form of the Java tables, for grammars whose tables a class
// file cannot hold as array initialisers, and the rule that chooses between the two forms.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "output/model.h"
#include "output/trace_tables.h"
#include "reader/grammar.h"
#include "run/options.h"

namespace grelk {

// The tables that the Java parser of a grammar of the extended language holds beside the
// classic ones: yytokcode (for the messages of syntax errors, the destructors and the
// printers), yytokname (for the messages), yystos (for the destructors) and yytname.
struct JavaExtendedTables {
    bool token_codes = false;
    bool token_names = false;
    bool states = false;
    bool token_table = false;
};
JavaExtendedTables java_extended_tables(const Grammar& grammar);

// Whether the class holds its tables as array initialisers, as it always did: true unless the
// bytecode or the constant pool entries of those initialisers would pass a limit of the class
// file (with the margins of note [Java class limits]). Reads the model's arrays, its trace
// tables and the extended tables it holds.
bool java_arrays_fit(const Options& options, const Grammar& grammar, const ParserModel& model);

// The packed form of one numeric array: string constants, one a line, that yyunpack (or
// yyunpack_short, the method unpack_method names) turns back into an array when the class is
// loaded; see note [packed numbers].
std::string packed_numbers(std::span<const int> elements);
const char* unpack_method(std::span<const int> elements);

// The packed form of yyname or yyrule: every entry of the table in string constants, one a
// line, that yyunpack_names splits again; an empty entry stands for null.
std::string packed_entries(const std::vector<std::string>& entries);

// The digits of one element of a packed array, appended to `text`; see note [packed numbers].
void append_packed(std::string& text, int value);

// The string constants of a packed text: pieces of at most `limit` bytes of Java source, cut
// between escapes and characters, so that each constant stays under the class file's limit.
std::vector<std::string> string_pieces(const std::string& text, std::size_t limit);

}  // namespace grelk
