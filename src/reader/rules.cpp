// rules.cpp: the rules section: left sides, right sides, alternatives, precedence overrides
// and the empty rules that stand in for actions in the middle of a rule.
//
// note [rule arrays]
//
// `pitem` holds the right side of every rule in order, each closed by a null entry
// (no_symbol); entries 0 to 3 are null and rule 3, the first of the grammar, begins at entry 4.
// The position of a symbol in `pitem` is its item number once packed. `plhs`, `rprec` and
// `rassoc` are indexed by rule number; rules 0 to 2 are reserved for the packing, which makes
// rule 2 the accept rule. While rule `nrules` is being read its symbols are the entries after
// the last null entry, and its own null entry is not stored yet.

#include "reader/reader.h"

#include <cassert>
#include <string>

namespace grelk {

void Reader::initialize_grammar() {
    pitem.assign(4, no_symbol);
    pitem.reserve(300);
    nitems = 4;
    plhs.assign(4, no_symbol);
    rprec.assign(4, 0);
    rassoc.assign(4, Assoc::TOKEN);
    prec_symbol.assign(4, no_symbol);
    nrules = 3;
}

// Keeps the per-rule arrays one entry longer than the rule being read.
static void grow_rules(std::vector<int>& plhs, std::vector<int>& rprec, std::vector<Assoc>& rassoc,
                       std::vector<int>& prec_symbol, int nrules) {
    const auto want = static_cast<std::size_t>(nrules) + 1;
    if (plhs.size() < want) {
        plhs.resize(want, no_symbol);
        rprec.resize(want, 0);
        rassoc.resize(want, Assoc::TOKEN);
        prec_symbol.resize(want, no_symbol);
    }
}

void Reader::read_rules() {
    initialize_grammar();
    advance_to_start();
    for (;;) {
        const int c = nextc();
        if (c == -1) break;
        if (is_name_start(c) || c == '\'' || c == '"') {
            add_symbol();
        } else if (c == '{' || c == '=') {
            copy_action();
        } else if (c == '|') {
            end_rule();
            start_rule(plhs[static_cast<std::size_t>(nrules) - 1], 0);
            ++cptr;
        } else if (c == '%') {
            if (mark_symbol()) {
                saw_second_mark = true;
                break;
            }
        } else {
            syntax_error(diag, lineno, line, cptr);
        }
    }
    end_rule();
}

void Reader::advance_to_start() {
    int c;
    for (;;) {
        c = nextc();
        if (c != '%') break;
        const std::size_t s_cptr = cptr;
        switch (keyword()) {
        case Keyword::TEXT: copy_text(); break;
        case Keyword::START: declare_start(); break;
        case Keyword::MARK: no_grammar(diag, lineno);
        default: syntax_error(diag, lineno, line, s_cptr);
        }
    }
    if (!is_letter(c) && c != '_' && c != '.') syntax_error(diag, lineno, line, cptr);
    const int sym = get_name();
    if (goal == no_symbol) {
        if (symtab[sym].symbol_class == TERM) terminal_start(diag, lineno, symtab[sym].name);
        goal = sym;
    }
    const int s_lineno = lineno;
    c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != ':') syntax_error(diag, lineno, line, cptr);
    start_rule(sym, s_lineno);
    ++cptr;
}

void Reader::start_rule(int sym, int s_lineno) {
    bucket& bp = symtab[sym];
    if (bp.symbol_class == TERM) terminal_lhs(diag, s_lineno);
    bp.symbol_class = NONTERM;
    grow_rules(plhs, rprec, rassoc, prec_symbol, nrules);
    const auto r = static_cast<std::size_t>(nrules);
    plhs[r] = sym;
    rprec[r] = UNDEFINED;
    rassoc[r] = Assoc::TOKEN;
    prec_symbol[r] = no_symbol;
}

void Reader::end_rule() {
    const int lhs = plhs[static_cast<std::size_t>(nrules)];
    if (!last_was_action && symtab[lhs].tag != no_tag) {
        int i = nitems - 1;
        while (pitem[static_cast<std::size_t>(i)] != no_symbol) --i;
        const int first = i + 1;
        if (first == nitems ||
            symtab[pitem[static_cast<std::size_t>(first)]].tag != symtab[lhs].tag)
            default_action_warning(diag, lineno);
    }
    last_was_action = false;
    pitem.push_back(no_symbol);
    ++nitems;
    ++nrules;
}

void Reader::add_symbol() {
    const int s_lineno = lineno;
    const int sym = take_symbol(at(cptr));
    if (nextc() == ':') {
        end_rule();
        start_rule(sym, s_lineno);
        ++cptr;
        return;
    }
    if (last_was_action) insert_empty_rule();
    last_was_action = false;
    pitem.push_back(sym);
    ++nitems;
}

// see note [rule arrays]
void Reader::insert_empty_rule() {
    ++gensym;
    cache = "$$" + std::to_string(gensym);
    const int sym = symtab.make_bucket(cache);
    symtab.append(sym);
    const auto cur = static_cast<std::size_t>(nrules);
    symtab[sym].tag = symtab[plhs[cur]].tag;
    symtab[sym].symbol_class = NONTERM;

    // Duplicate the null entry before the current rule's symbols: it becomes the right side
    // of the empty rule, and the new symbol follows the current rule's symbols.
    nitems += 2;
    pitem.resize(static_cast<std::size_t>(nitems));
    pitem[static_cast<std::size_t>(nitems) - 1] = sym;
    for (std::size_t i = static_cast<std::size_t>(nitems) - 2;; --i) {
        assert(i > 0);
        pitem[i] = pitem[i - 1];
        if (pitem[i] == no_symbol) break;
    }

    // The empty rule takes the current rule's number; the current rule moves up by one.
    ++nrules;
    grow_rules(plhs, rprec, rassoc, prec_symbol, nrules);
    const auto r = static_cast<std::size_t>(nrules);
    plhs[r] = plhs[r - 1];
    rprec[r] = rprec[r - 1];
    rassoc[r] = rassoc[r - 1];
    prec_symbol[r] = prec_symbol[r - 1];
    plhs[r - 1] = sym;
    rprec[r - 1] = 0;
    rassoc[r - 1] = Assoc::TOKEN;
    prec_symbol[r - 1] = no_symbol;
}

int Reader::mark_symbol() {
    const std::size_t s_cptr = cptr;
    const int c = at(cptr + 1);
    if (c == '%' || c == '\\') {
        cptr += 2;
        return 1;
    }
    if (c == '=') {
        cptr += 2;
    } else if (to_lower(at(cptr + 1)) == 'p' && to_lower(at(cptr + 2)) == 'r' &&
               to_lower(at(cptr + 3)) == 'e' && to_lower(at(cptr + 4)) == 'c' &&
               !is_name_char(at(cptr + 5))) {
        cptr += 5;
    } else {
        syntax_error(diag, lineno, line, s_cptr);
    }

    const int sym = take_symbol(nextc());
    if (sym == no_symbol) syntax_error(diag, lineno, line, cptr);

    const auto r = static_cast<std::size_t>(nrules);
    const bucket& bp = symtab[sym];
    if (rprec[r] != UNDEFINED && bp.prec != rprec[r]) prec_redeclared(diag, lineno);
    rprec[r] = bp.prec;
    rassoc[r] = bp.assoc;
    prec_symbol[r] = sym;
    return 0;
}

}  // namespace grelk
