// jtables.h: the packed form of the Java tables, for grammars whose tables a class file cannot
// hold as array initialisers, and the rule that chooses between the two forms.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/writer.h"
#include "output/model.h"
#include "output/names.h"
#include "reader/grammar.h"
#include "run/options.h"

namespace grelk {

// Whether the class holds its tables as array initialisers, as it always did: true unless the
// bytecode or the constant pool entries of those initialisers would pass a limit of the class
// file (with the margins of note [Java class limits]).
bool java_arrays_fit(const Options& options, const Grammar& grammar, const ParserArrays& arrays,
                     const NameTables& names);

// The packed form of one numeric array: `head` is the declaration up to its initialiser
// ("final static short yylhs[] = "), the elements go into string constants that
// yyunpack (or yyunpack_short) turns back into an array when the class is loaded.
void output_packed_array(Writer& out, const char* head, std::span<const int> elements);

// yyname and yyrule in the packed form: every entry of a table in string constants, one line
// apart, that yyunpack_names splits again; an empty entry stands for null.
void output_packed_names(Writer& out, const NameTables& names);

// The digits of one element of a packed array, appended to `text`; see note [packed numbers].
void append_packed(std::string& text, int value);

// The string constants of a packed text: pieces of at most `limit` bytes of Java source, cut
// between escapes and characters, so that each constant stays under the class file's limit.
std::vector<std::string> string_pieces(const std::string& text, std::size_t limit);

}  // namespace grelk
