// grammar.h: the packed grammar, the result of the reading phase that every later phase reads.
//
// Symbols are numbered tokens first: 0 `$end`, 1 `error`, the other tokens in order of first
// appearance, then `start_symbol` (= ntokens) `$accept`, start_symbol + 1 the start symbol and
// the other nonterminals. Rules 0 and 1 are placeholders, rule 2 is `$accept : goal $end`; a
// table rule number is the packed number minus 2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/options.h"

namespace grelk {

// A %expect or %expect-rr directive: the number of conflicts of its kind the author accepts.
struct ExpectedConflicts {
    int count = -1;  // -1: no directive
    int lineno = 0;  // the directive's line
};

struct Grammar {
    int nsyms = 0;
    int ntokens = 0;
    int nvars = 0;         // nsyms - ntokens, $accept included
    int start_symbol = 0;  // ntokens: the number of $accept
    int nrules = 0;        // the three placeholder rules included
    int nitems = 0;        // the four reserved item entries included

    std::vector<std::string> symbol_name;  // nsyms
    std::vector<int> symbol_value;         // token value; a nonterminal's number among them
    std::vector<int> symbol_prec;          // 0: none
    std::vector<uint8_t> symbol_assoc;     // Assoc

    std::vector<int> ritem;        // nitems: right sides, each closed by -(rule number)
    std::vector<int> rlhs;         // nrules
    std::vector<int> rrhs;         // nrules + 1; rrhs[nrules] == nitems
    std::vector<int> rprec;        // nrules
    std::vector<uint8_t> rassoc;   // nrules
    std::vector<int> rprec_token;  // nrules: the symbol a %prec names; 0: none

    // What the output phase needs from the reading.
    bool unionized = false;  // a %union was read
    int ntags = 0;           // distinct tags seen anywhere (declarations or $<tag> references)
    std::string ident_text;  // the #ident lines, which head the output file after the banner

    GrammarOptions run_options;  // what the declarations ask of the run

    ExpectedConflicts expect_sr;  // %expect
    ExpectedConflicts expect_rr;  // %expect-rr
    // Where the text temporary holds a line directive in the C form, written before a %J
    // directive switched the target to Java: the output turns each into a Java comment.
    std::vector<long> c_directives;  // byte offsets, ascending
    // Where each action's "case" line begins in the action temporary, in rule order, so that
    // the Java output can give groups of actions methods of their own.
    std::vector<long> action_cases;  // byte offsets, ascending

    // The text after a second section mark, for the trailing-code copy. `has_trailer` is false
    // when the rules section ended at the end of the file.
    bool has_trailer = false;
    int trailer_lineno = 0;    // the line of the second "%%"
    std::string trailer_line;  // the rest of that line after "%%", with its newline
    std::string trailer_rest;  // every later byte of the grammar file
};

}  // namespace grelk
