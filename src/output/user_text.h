// user_text.h: the user's text in the generated code file: the temporaries the reader filled,
// the trailing code, and the line directives that point the compiler at the grammar and back
// into the code file.
#pragma once

#include <string>
#include <string_view>

#include "base/writer.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// The form of a code file's line directives: C's "#line", or Java's, behind "//".
enum class Directives { c, java };

// Copies a temporary file of the run from its start to `to`; returns its last byte, or -1 when
// it is empty. "cannot open" naming the file when it cannot be read back.
int copy_temp(Run& run, TempFile& temp, Writer& to);

// The whole text of a temporary file of the run.
std::string read_temp(Run& run, TempFile& temp);

// A directive naming the code file's line after it (none with -l).
void directive_to_code(Run& run, const Options& options, Directives form);

// `text` to the code file, then a directive back into it when the text is not empty.
void output_user_text(Run& run, const Options& options, Directives form, std::string_view text);

// The code blocks and the union of the declarations as the reader stored them, then a
// directive back into the code file.
void output_stored_text(Run& run, const Options& options, Directives form);

// A block of user code (a %code block; braced: a destructor's, a printer's or the initial
// action's) to `to`, the file `to_name`: after a directive to its line in the grammar, and
// followed by one back into the file.
void output_code_block(const Options& options, Directives form, Writer& to,
                       const std::string& to_name, const CodeBlock& code, bool braced);

// The code after the second "%%", after a directive into the grammar file.
void output_trailing_text(Run& run, const Options& options, Directives form,
                          const Grammar& grammar);

}  // namespace grelk
