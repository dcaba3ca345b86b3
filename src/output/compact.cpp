// compact.cpp: the sparse vectors of the parse tables and their first-fit packing into
// `table`/`check`. Runs inside the output phase, before the index arrays are printed.
//
// note [vector placement]
//
// Vectors are placed widest first (then by tally), while the table is still sparse. For each
// vector the candidate bases are tried in ascending order from `lowzero` minus the smallest
// key, so that every entry lands at or above the lowest free cell; base 0 is never taken,
// because a base of 0 marks an empty vector. A candidate fails at the first key whose cell is
// taken (later keys are not looked at and cause no growth) and also when an earlier vector
// already sits at that base: `check` records only keys, so two vectors with one base would
// answer each other's lookups. The first candidate that passes wins. Identical shift or reduce
// rows are found before the search and share one base; goto columns never do.
//
// The table grows by 200 cells when a tested cell lies beyond it, and a cell index of MAXTABLE
// or more at such a growth ends the run. Only the cells that are tested cause growth, so the
// order of the tests decides when the limit is reached.
//
// A set of used bases replaces the scan over earlier bases; it answers the same question.

#include "output/compact.h"

#include <algorithm>
#include <cassert>

#include "defs.h"

namespace grelk {

namespace {

constexpr int initial_table = 1000;  // cells
constexpr int table_step = 200;      // cells per growth
constexpr int base_offset = 1 << 16; // used_base index of base 0; bases lie in -32767 .. 33000

// Fills a row from a scratch row of 2*ntokens cells starting at `cells`: keys are token
// values in ascending token number, values `cell - bias`.
void save_row(const Grammar& g, const int16_t* cells, int bias, Vector& row) {
    int low = MAXSHORT;
    int high = 0;
    for (int t = 0; t < g.ntokens; ++t) {
        if (cells[t] == 0) continue;
        const int key = g.symbol_value[t];
        row.froms.push_back(static_cast<int16_t>(key));
        row.tos.push_back(static_cast<int16_t>(cells[t] - bias));
        low = std::min(low, key);
        high = std::max(high, key);
    }
    row.width = static_cast<int16_t>(high - low + 1);
}

class Packer {
public:
    Packer(const Diagnostics& d, const std::vector<Vector>& vectors, int first_column)
        : d(d), vectors(vectors), first_column(first_column),
          used_base(2 * base_offset, 0) {
        packed.base.assign(vectors.size(), 0);
        packed.table.assign(initial_table, 0);
        packed.check.assign(initial_table, -1);
    }

    void place(const std::vector<int>& order);
    PackedTable packed;

private:
    int matching_vector(const std::vector<int>& order, int i) const;
    int pack_vector(const Vector& v);
    void grow(int cell);

    const Diagnostics& d;
    const std::vector<Vector>& vectors;
    const int first_column;
    std::vector<uint8_t> used_base;  // 1 at base + base_offset once a vector sits there
    int maxtable = initial_table;
    int lowzero = 0;
};

void Packer::place(const std::vector<int>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int j = matching_vector(order, static_cast<int>(i));
        const int base = j >= 0 ? packed.base[j] : pack_vector(vectors[order[i]]);
        packed.base[order[i]] = static_cast<int16_t>(base);
        used_base[base + base_offset] = 1;
    }
}

// An earlier vector equal to order[i], or -1; see note [vector placement].
int Packer::matching_vector(const std::vector<int>& order, int i) const {
    const int v = order[i];
    if (v >= first_column) return -1;
    const Vector& a = vectors[v];
    for (int prev = i - 1; prev >= 0; --prev) {
        const Vector& b = vectors[order[prev]];
        if (b.width != a.width || b.tally != a.tally) return -1;
        if (b.froms == a.froms && b.tos == a.tos) return order[prev];
    }
    return -1;
}

void Packer::grow(int cell) {
    if (cell >= MAXTABLE) fatal(d, "maximum table size exceeded");
    int capacity = maxtable;
    do capacity += table_step;
    while (capacity <= cell);
    packed.table.resize(capacity, 0);
    packed.check.resize(capacity, -1);
    maxtable = capacity;
}

// The first admissible base for v, with its entries stored; see note [vector placement].
int Packer::pack_vector(const Vector& v) {
    assert(v.tally != 0);
    const int low = *std::min_element(v.froms.begin(), v.froms.end());
    for (int j = lowzero - low;; ++j) {
        if (j == 0) continue;
        bool ok = true;
        for (int16_t k : v.froms) {
            const int cell = j + k;
            if (cell >= maxtable) grow(cell);
            if (packed.check[cell] != -1) {
                ok = false;
                break;
            }
        }
        if (!ok || used_base[j + base_offset] != 0) continue;
        for (int n = 0; n < v.tally; ++n) {
            const int cell = j + v.froms[n];
            packed.table[cell] = v.tos[n];
            packed.check[cell] = v.froms[n];
            packed.high = std::max(packed.high, cell);
        }
        while (lowzero < maxtable && packed.check[lowzero] != -1) ++lowzero;
        return j;
    }
}

}  // namespace

void token_actions(const Grammar& g, const ParseActions& actions, Vectors& v) {
    std::vector<int16_t> scratch(2 * g.ntokens);
    for (int s = 0; s < v.nstates; ++s) {
        const std::vector<action>& list = actions.parser[s];
        if (list.empty()) continue;
        std::fill(scratch.begin(), scratch.end(), 0);
        int nshifts = 0;
        int nreduces = 0;
        for (const action& a : list) {
            if (a.suppressed != ACTIVE) continue;
            if (a.action_code == SHIFT) {
                scratch[a.symbol] = a.number;
                ++nshifts;
            } else if (a.action_code == REDUCE && a.number != actions.defred[s]) {
                scratch[g.ntokens + a.symbol] = a.number;
                ++nreduces;
            }
        }
        Vector& shift_row = v.vectors[s];
        Vector& reduce_row = v.vectors[v.nstates + s];
        shift_row.tally = static_cast<int16_t>(nshifts);
        reduce_row.tally = static_cast<int16_t>(nreduces);
        if (nshifts > 0) save_row(g, scratch.data(), 0, shift_row);
        if (nreduces > 0) save_row(g, scratch.data() + g.ntokens, 2, reduce_row);
    }
}

void goto_actions(const Grammar& g, const Lalr& la, Vectors& v) {
    std::vector<int16_t> state_count(v.nstates, 0);
    v.dgoto.clear();
    for (int symbol = g.start_symbol + 1; symbol < g.nsyms; ++symbol) {
        const int first = la.goto_map[symbol];
        const int end = la.goto_map[symbol + 1];
        int default_state = 0;
        // The most frequent target, the lowest state among equals. Only the targets of this
        // symbol are visited, and their counts are cleared again for the next symbol.
        int max = 0;
        for (int i = first; i < end; ++i) ++state_count[la.to_state[i]];
        for (int i = first; i < end; ++i) {
            const int s = la.to_state[i];
            if (state_count[s] > max || (state_count[s] == max && s < default_state)) {
                max = state_count[s];
                default_state = s;
            }
        }
        for (int i = first; i < end; ++i) state_count[la.to_state[i]] = 0;
        v.dgoto.push_back(static_cast<int16_t>(default_state));

        Vector& column = v.vectors[2 * v.nstates + g.symbol_value[symbol]];
        for (int i = first; i < end; ++i) {
            if (la.to_state[i] == default_state) continue;
            column.froms.push_back(la.from_state[i]);
            column.tos.push_back(la.to_state[i]);
        }
        if (column.froms.empty()) continue;
        column.tally = static_cast<int16_t>(column.froms.size());
        column.width = static_cast<int16_t>(column.froms.back() - column.froms.front() + 1);
    }
}

std::vector<int> sort_actions(const std::vector<Vector>& vectors) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(vectors.size()); ++i)
        if (vectors[i].tally != 0) order.push_back(i);
    // A stable sort keeps equal vectors in ascending number, as insertion from the back does.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Vector& x = vectors[a];
        const Vector& y = vectors[b];
        if (x.width != y.width) return x.width > y.width;
        return x.tally > y.tally;
    });
    return order;
}

PackedTable pack_table(const Diagnostics& d, const std::vector<Vector>& vectors,
                       const std::vector<int>& order, int first_column) {
    Packer packer(d, vectors, first_column);
    packer.place(order);
    return std::move(packer.packed);
}

Compacted compact(const Diagnostics& d, const Grammar& g, int nstates, const Lalr& lookaheads,
                  const ParseActions& actions) {
    Vectors v;
    v.nstates = nstates;
    v.vectors.resize(2 * nstates + g.nvars);
    token_actions(g, actions, v);
    goto_actions(g, lookaheads, v);
    const std::vector<int> order = sort_actions(v.vectors);
    Compacted result;
    result.packed = pack_table(d, v.vectors, order, 2 * nstates);
    result.dgoto = std::move(v.dgoto);
    return result;
}

}  // namespace grelk
