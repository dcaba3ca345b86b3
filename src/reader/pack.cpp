// pack.cpp: numbers the symbols, assigns token values and packs the rules into the arrays
// of symbol numbers that every later phase reads; writes the grammar listing of the report.

#include "reader/reader.h"

#include <cassert>

namespace grelk {

void Reader::check_symbols() {
    if (symtab[goal].symbol_class == UNKNOWN) undefined_goal(diag, symtab[goal].name);
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        bucket& bp = symtab[sym];
        if (bp.symbol_class == UNKNOWN) {
            undefined_symbol_warning(diag, bp.name);
            bp.symbol_class = TERM;
        }
    }
}

void Reader::pack_symbols() {
    int nsyms = 2;
    int ntokens = 1;
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        ++nsyms;
        if (symtab[sym].symbol_class == TERM) ++ntokens;
    }
    const int start_symbol = ntokens;
    g.nsyms = nsyms;
    g.ntokens = ntokens;
    g.start_symbol = start_symbol;
    g.nvars = nsyms - ntokens;

    // v[1 .. ntokens-1]: the tokens, v[start_symbol+1 .. nsyms-1]: the nonterminals, both in
    // list order; v[0] and v[start_symbol] stand for $end and $accept.
    std::vector<int> v(static_cast<std::size_t>(nsyms), no_symbol);
    int i = 1;
    int j = start_symbol + 1;
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        if (symtab[sym].symbol_class == TERM)
            v[static_cast<std::size_t>(i++)] = sym;
        else
            v[static_cast<std::size_t>(j++)] = sym;
    }
    assert(i == ntokens && j == nsyms && "i == ntokens && j == nsyms");
    const auto at_v = [&](int k) -> bucket& { return symtab[v[static_cast<std::size_t>(k)]]; };

    for (i = 1; i < ntokens; ++i) at_v(i).index = i;

    symtab[goal].index = start_symbol + 1;
    symtab[goal].value = 0;
    int k = start_symbol + 2;
    int value = 1;
    for (i = start_symbol + 1; i < nsyms; ++i) {
        if (v[static_cast<std::size_t>(i)] == goal) continue;
        at_v(i).index = k++;
        at_v(i).value = value++;
    }

    // Declared values above 256, ascending (equal values stay), are skipped by the assignment.
    std::vector<int> taken;
    for (i = 1; i < ntokens; ++i) {
        const int n = at_v(i).value;
        if (n <= 256) continue;
        std::size_t pos = taken.size();
        while (pos > 0 && taken[pos - 1] > n) --pos;
        taken.insert(taken.begin() + static_cast<std::ptrdiff_t>(pos), n);
    }
    if (at_v(1).value == UNDEFINED) at_v(1).value = 256;
    std::size_t pos = 0;
    int candidate = 257;
    for (i = 2; i < ntokens; ++i) {
        if (at_v(i).value != UNDEFINED) continue;
        while (pos < taken.size() && taken[pos] == candidate) {
            while (pos < taken.size() && taken[pos] == candidate) ++pos;
            ++candidate;
        }
        at_v(i).value = candidate++;
    }

    const auto n = static_cast<std::size_t>(nsyms);
    g.symbol_name.assign(n, std::string());
    g.symbol_value.assign(n, 0);
    g.symbol_prec.assign(n, 0);
    g.symbol_assoc.assign(n, static_cast<uint8_t>(Assoc::TOKEN));
    const auto fill = [&](std::size_t at, const bucket& bp) {
        g.symbol_name[at] = bp.name;
        g.symbol_value[at] = bp.value;
        g.symbol_prec[at] = bp.prec;
        g.symbol_assoc[at] = static_cast<uint8_t>(bp.assoc);
    };
    g.symbol_name[0] = "$end";
    for (i = 1; i < ntokens; ++i) fill(static_cast<std::size_t>(i), at_v(i));
    g.symbol_name[static_cast<std::size_t>(start_symbol)] = "$accept";
    g.symbol_value[static_cast<std::size_t>(start_symbol)] = -1;
    for (i = start_symbol + 1; i < nsyms; ++i)
        fill(static_cast<std::size_t>(at_v(i).index), at_v(i));
}

void Reader::pack_grammar() {
    const auto nr = static_cast<std::size_t>(nrules);
    g.nrules = nrules;
    g.nitems = nitems;
    g.ritem.assign(static_cast<std::size_t>(nitems), 0);
    g.rlhs.assign(nr, 0);
    g.rrhs.assign(nr + 1, 0);
    g.rprec.assign(nr, 0);
    g.rassoc.assign(nr, static_cast<uint8_t>(Assoc::TOKEN));
    g.rprec_token.assign(nr, 0);

    g.ritem[0] = -1;
    g.ritem[1] = symtab[goal].index;
    g.ritem[2] = 0;
    g.ritem[3] = -2;
    g.rlhs[2] = g.start_symbol;
    g.rrhs[2] = 1;

    std::size_t j = 4;
    for (std::size_t r = 3; r < nr; ++r) {
        g.rlhs[r] = symtab[plhs[r]].index;
        g.rrhs[r] = static_cast<int>(j);
        int last_prec = 0;  // of the last terminal on the right side
        Assoc last_assoc = Assoc::TOKEN;
        for (; pitem[j] != no_symbol; ++j) {
            const bucket& bp = symtab[pitem[j]];
            g.ritem[j] = bp.index;
            if (bp.symbol_class == TERM) {
                last_prec = bp.prec;
                last_assoc = bp.assoc;
            }
        }
        g.ritem[j] = -static_cast<int>(r);
        ++j;
        if (prec_symbol[r] != no_symbol) g.rprec_token[r] = symtab[prec_symbol[r]].index;
        if (rprec[r] == UNDEFINED) {
            g.rprec[r] = last_prec;
            g.rassoc[r] = static_cast<uint8_t>(last_assoc);
        } else {
            g.rprec[r] = rprec[r];
            g.rassoc[r] = static_cast<uint8_t>(rassoc[r]);
        }
    }
    g.rrhs[nr] = static_cast<int>(j);
    assert(j == static_cast<std::size_t>(nitems));
}

}  // namespace grelk
