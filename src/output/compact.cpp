// compact.cpp: the sparse vectors of the parse tables and their first-fit packing into
// `table`/`check`. Runs once the parse actions are resolved; the parser model reads the
// packed tables as the arrays it prints.
//
// note [vector placement]
//
// Vectors are placed widest first (then by tally), while the table is still sparse. For each
// vector the candidate bases are tried in ascending order from `lowzero` minus the smallest
// key, so that every entry lands at or above the lowest free cell; base 0 is never taken,
// because a base of 0 marks an empty vector. A candidate fails when the cell of one of its
// keys is taken and also when an earlier vector already sits at that base: `check` records
// only keys, so two vectors with one base would answer each other's lookups. The first
// candidate that passes wins. Identical shift or reduce rows are found before the search and
// share one base; goto columns never do.
//
// The table has no size limit: the cells past those held are free, and the arrays grow as the
// candidates reach them. Only a cell number that would not fit an int ends the run, as out of
// space.
//
// A set of used bases replaces the scan over earlier bases; it answers the same question.
// Likewise a hash of each placed row's entries replaces the scan over earlier rows of the same
// width and tally; see note [candidate skips] for the search itself.
//
// note [candidate skips]
//
// The cells only ever go from free to taken, and a chain of skip links over the taken cells
// finds the next free cell from any cell. The search uses it in two ways, neither of which
// changes the base found:
// - a candidate whose first key lands on a taken cell fails at that key without testing
//   another cell, so all such candidates up to the next free cell are passed at once;
// - a bit set of the free cells answers for 64 consecutive candidates at once (the AND over
//   the keys of the free bits under each key), and the lowest candidate left with an unused
//   base wins.
//
// note [candidate floors]
//
// A base that fails for a set of keys fails for every later vector whose keys include that
// set: its cells stay taken and its base stays used. So a vector whose keys are exactly those
// of a vector placed before starts past that vector's base, and a vector starts past the base
// of every single-key vector over one of its keys. Below the first candidate of that earlier
// vector lay only taken cells under the shared key, as below every later one. This changes no
// placement; it skips the dense lower part of a large table, which vectors of a repeated key
// set would otherwise search again and again.
//
// note [shape floors]
//
// A base j is admissible only if the cells j + k of all its keys are free: the cell c = j + k0
// of the lowest key k0 then begins a free copy of the vector's shape, the distances k - k0.
// For each shape of at most `shape_keys` keys, the packer keeps a cell below which no copy of
// the shape is free, found by scanning 64 cells at a time as the search does, but without
// asking for an unused base. Since cells only ever get taken, the bound stays true, and each
// scan goes on from where the last one for that shape stopped. A vector's first candidate is
// raised to its shape's bound. Narrow vectors of a few keys come last in the order, when the
// lower part of the table has few free cells left; without the bound each vector of a shape
// would search through that part window by window.

#include "output/compact.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <span>

#include "base/defs.h"
#include "base/diagnostics.h"
#include "base/hash_index.h"

namespace grelk {

namespace {

constexpr int initial_table = 1000;  // cells
constexpr int block = 64;            // candidates tested together, one bit each
constexpr int shape_keys = 16;  // the most keys of a shape with a floor; see note [shape floors]

// Fills a row from the (token number, value) pairs of a state, ascending by token number:
// keys are token values, values `value - bias`.
void save_row(const Grammar& g, const std::vector<std::pair<int, int>>& cells, int bias, Vectors& v,
              Vector& row) {
    int low = std::numeric_limits<int>::max();
    int high = 0;
    row.first = static_cast<int>(v.froms.size());
    row.tally = static_cast<int>(cells.size());
    for (const auto& [t, value] : cells) {
        const int key = g.symbol_value[t];
        v.froms.push_back(key);
        v.tos.push_back(value - bias);
        low = std::min(low, key);
        high = std::max(high, key);
    }
    row.width = high - low + 1;
}

// Records `value` for token t, the last value for a token winning, as in a row of cells.
void set_cell(std::vector<std::pair<int, int>>& cells, int t, int value) {
    if (!cells.empty() && cells.back().first == t) {
        cells.back().second = value;
    } else {
        cells.emplace_back(t, value);
    }
}

// A hash of a vector's entries, for finding an equal row already placed.
uint64_t entries_hash(std::span<const int> keys, std::span<const int> values) {
    uint64_t h = static_cast<uint64_t>(keys.size()) * 0x9E3779B97F4A7C15ull;
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const uint64_t key = static_cast<uint32_t>(keys[n]);
        const uint64_t entry = key << 32 | static_cast<uint32_t>(values[n]);
        h = (h ^ entry) * 0x100000001B3ull;
    }
    return h ^ (h >> 29);
}

class Packer {
public:
    Packer(const Diagnostics& d, const Vectors& vectors, int first_column)
        : d(d), vectors(vectors), first_column(first_column) {
        for (const int k : vectors.froms) base_offset = std::max(base_offset, k + 1);
        packed.base.assign(vectors.vectors.size(), 0);
        packed.table.assign(initial_table, 0);
        packed.check.assign(initial_table, -1);
        skip.resize(initial_table);
        for (int c = 0; c < initial_table; ++c) skip[c] = c;
        free_cells.assign(initial_table / 64 + 2, ~uint64_t{0});
        used_base.assign(static_cast<std::size_t>(base_offset) + initial_table, 0);
        single_floor.assign(static_cast<std::size_t>(base_offset), std::numeric_limits<int>::min());
    }

    void place(const std::vector<int>& order);
    PackedTable packed;

private:
    int matching_vector(int v, uint64_t hash) const;
    int pack_vector(int v);
    int first_candidate(std::span<const int> froms, int low, std::vector<int>& keys);
    void record_base(const std::vector<int>& keys, int base);
    int store(int v, int j);
    uint64_t free_window(int cell) const;
    void reserve(int64_t cell);
    // The index of `base` in used_base; every base is above minus base_offset.
    std::size_t slot_of(int base) const {
        const int slot = base + base_offset;
        return static_cast<std::size_t>(slot);
    }
    int next_free(int cell);
    int shape_floor(const std::vector<int>& keys);

    const Diagnostics& d;
    const Vectors& vectors;
    const int first_column;
    // Every base is above minus the largest key: the search starts at the lowest free cell.
    int base_offset = 1;               // used_base index of base 0
    std::vector<uint8_t> used_base;    // 1 at base + base_offset once a vector sits there
    std::vector<int> skip;             // per cell: itself when free, else a later cell to try
    std::vector<uint64_t> free_cells;  // bit per cell, set when free; one spare word at the end
    HashIndex placed_rows;             // rows placed by a search, by entries_hash
    // The last base found for the vectors of one key set of several keys, and for a single
    // key; see note [candidate floors].
    IntLists key_sets;
    std::vector<int> key_set_base;  // by key set
    std::vector<int> single_floor;  // by key; INT_MIN: none yet
    // Per shape (the distances of the keys from the lowest), a cell below which it has no free
    // copy; see note [shape floors].
    IntLists shapes;
    std::vector<int> shape_cell;   // by shape
    std::vector<int> shape;        // of the vector being placed
    std::vector<int> keys;         // of the vector being placed, sorted
    int maxtable = initial_table;  // cells held; every cell past them is free
    int lowzero = 0;
};

void Packer::place(const std::vector<int>& order) {
    for (const int v : order) {
        const bool row = v < first_column;
        const uint64_t hash = row ? entries_hash(vectors.keys(v), vectors.values(v)) : 0;
        const int j = row ? matching_vector(v, hash) : -1;
        const int base = j >= 0 ? packed.base[j] : pack_vector(v);
        packed.base[v] = base;
        used_base[slot_of(base)] = 1;
        if (j < 0 && row) placed_rows.insert(hash, v);
    }
}

// An earlier row equal to row v, or -1; see note [vector placement]. Equal rows have equal
// width and tally, so they are neighbours in the order and all share the base of the first.
int Packer::matching_vector(int v, uint64_t hash) const {
    const Vector& a = vectors.vectors[v];
    return placed_rows.find(hash, [&](int prev) {
        const Vector& b = vectors.vectors[prev];
        return b.width == a.width && b.tally == a.tally &&
               std::ranges::equal(vectors.keys(prev), vectors.keys(v)) &&
               std::ranges::equal(vectors.values(prev), vectors.values(v));
    });
}

// The lowest free cell at or after `cell`; cells at or beyond the capacity are free.
int Packer::next_free(int cell) {
    int c = cell;
    while (c < maxtable && skip[c] != c) {
        const int next = skip[c];
        if (next < maxtable) skip[c] = skip[next];  // halve the chain behind us
        c = next;
    }
    return c;
}

// Makes the arrays hold `cell`, doubling them at least; "out of space" when a cell number
// would not fit an int.
void Packer::reserve(int64_t cell) {
    if (cell < maxtable) return;
    const int64_t capacity = std::max<int64_t>(cell + 1, 2 * int64_t{maxtable});
    if (capacity + base_offset > std::numeric_limits<int>::max() - 2 * block) no_space(d);
    const int n = static_cast<int>(capacity);
    packed.table.resize(n, 0);
    packed.check.resize(n, -1);
    skip.resize(n);
    for (int c = maxtable; c < n; ++c) skip[c] = c;
    free_cells.resize(n / 64 + 2, ~uint64_t{0});  // new cells are free
    used_base.resize(static_cast<std::size_t>(base_offset) + n, 0);
    maxtable = n;
}

// The lowest base worth testing for v; see note [candidate floors]. Leaves v's keys, sorted
// and without repeats, in `keys`.
int Packer::first_candidate(std::span<const int> froms, int low, std::vector<int>& keys) {
    keys.assign(froms.begin(), froms.end());
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    int j = lowzero - low;
    for (const int k : keys) {
        const int floor = single_floor[static_cast<std::size_t>(k)];
        if (floor != std::numeric_limits<int>::min()) j = std::max(j, floor + 1);
    }
    if (keys.size() > 1) {
        const int f = key_sets.find(keys);
        if (f >= 0) j = std::max(j, key_set_base[static_cast<std::size_t>(f)] + 1);
        if (keys.size() <= shape_keys) j = std::max(j, shape_floor(keys) - keys[0]);
    }
    return j;
}

// A cell below which no free copy of the shape of these keys begins; see note [shape floors].
int Packer::shape_floor(const std::vector<int>& keys) {
    shape.clear();
    for (std::size_t n = 1; n < keys.size(); ++n) shape.push_back(keys[n] - keys[0]);
    const auto [number, added] = shapes.insert(shape);
    if (added) shape_cell.push_back(lowzero);
    int& c = shape_cell[static_cast<std::size_t>(number)];
    for (;;) {
        c = next_free(c);
        if (int64_t{c} + shape.back() + block >= maxtable) return c;  // a window past the table
        uint64_t copies = free_window(c);
        for (std::size_t n = 0; n < shape.size() && copies != 0; ++n)
            copies &= free_window(c + shape[n]);
        if (copies != 0) return c += __builtin_ctzll(copies);
        c += block;
    }
}

// Remembers that vectors of these keys have nothing to find at or below `base`.
void Packer::record_base(const std::vector<int>& keys, int base) {
    if (keys.size() == 1) {
        single_floor[static_cast<std::size_t>(keys[0])] = base;
        return;
    }
    const auto [number, added] = key_sets.insert(keys);
    if (added) {
        key_set_base.push_back(base);
    } else {
        key_set_base[static_cast<std::size_t>(number)] = base;
    }
}

// The first admissible base for v, with its entries stored; see note [vector placement] and
// note [candidate skips].
int Packer::pack_vector(int v) {
    const std::span<const int> froms = vectors.keys(v);
    assert(!froms.empty());
    const int low = *std::min_element(froms.begin(), froms.end());
    const int high_key = *std::max_element(froms.begin(), froms.end());
    const int first_key = froms[0];
    const int tally = static_cast<int>(froms.size());
    int hint = 0;  // the key that ruled out the last block of candidates
    int j = first_candidate(froms, low, keys);
    for (;;) {
        if (j + first_key < maxtable && packed.check[j + first_key] != -1)
            j = next_free(j + first_key) - first_key;
        reserve(int64_t{j} + block - 1 + high_key);
        uint64_t candidates = free_window(j + froms[hint]);
        for (int n = 0; n < tally && candidates != 0; ++n) {
            candidates &= free_window(j + froms[n]);
            if (candidates == 0) hint = n;
        }
        if (j <= 0 && 0 < j + block) candidates &= ~(uint64_t{1} << -j);  // never base 0
        for (; candidates != 0; candidates &= candidates - 1) {
            const int base = j + __builtin_ctzll(candidates);
            if (used_base[slot_of(base)] == 0) {
                record_base(keys, base);
                return store(v, base);
            }
        }
        j += block;
    }
}

// Enters v's entries at base j.
int Packer::store(int v, int j) {
    const std::span<const int> froms = vectors.keys(v);
    const std::span<const int> tos = vectors.values(v);
    for (std::size_t n = 0; n < froms.size(); ++n) {
        const int cell = j + froms[n];
        packed.table[cell] = tos[n];
        packed.check[cell] = froms[n];
        skip[cell] = cell + 1;
        free_cells[cell >> 6] &= ~(uint64_t{1} << (cell & 63));
        packed.high = std::max(packed.high, cell);
    }
    while (lowzero < maxtable && packed.check[lowzero] != -1) ++lowzero;
    return j;
}

// Bit b set: cell + b is free; for cells inside the table.
uint64_t Packer::free_window(int cell) const {
    const int word = cell >> 6;
    const int shift = cell & 63;
    if (shift == 0) return free_cells[word];
    return (free_cells[word] >> shift) | (free_cells[word + 1] << (64 - shift));
}

}  // namespace

void Vectors::add(std::span<const int> keys, std::span<const int> values) {
    Vector v;
    v.first = static_cast<int>(froms.size());
    v.tally = static_cast<int>(keys.size());
    if (!keys.empty()) {
        const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
        v.width = *high - *low + 1;
    }
    froms.insert(froms.end(), keys.begin(), keys.end());
    tos.insert(tos.end(), values.begin(), values.end());
    vectors.push_back(v);
}

// The entries of the rows are at most the listed actions: the arrays are sized by them.
void token_actions(const Grammar& g, const ParseActions& parse_actions, Vectors& v) {
    std::vector<std::pair<int, int>> shift_cells;   // (token, state), ascending token
    std::vector<std::pair<int, int>> reduce_cells;  // (token, rule), ascending token
    std::size_t listed = 0;
    for (int s = 0; s < v.nstates; ++s) listed += parse_actions.parser[s].size();
    v.froms.reserve(v.froms.size() + listed);
    v.tos.reserve(v.tos.size() + listed);
    for (int s = 0; s < v.nstates; ++s) {
        const std::span<const action> list = parse_actions.parser[s];
        if (list.empty()) continue;
        shift_cells.clear();
        reduce_cells.clear();
        int nshifts = 0;
        int nreduces = 0;
        for (const action& a : list) {  // ascending symbol
            if (a.suppressed != ACTIVE) continue;
            if (a.action_code == SHIFT) {
                set_cell(shift_cells, a.symbol, a.number);
                ++nshifts;
            } else if (a.action_code == REDUCE && a.number != parse_actions.defred[s]) {
                set_cell(reduce_cells, a.symbol, a.number);
                ++nreduces;
            }
        }
        if (nshifts > 0) save_row(g, shift_cells, 0, v, v.vectors[s]);
        if (nreduces > 0) save_row(g, reduce_cells, 2, v, v.vectors[v.nstates + s]);
    }
}

// The default gotos are found first, which tells how many entries the columns have.
void goto_actions(const Grammar& g, const Lalr& la, Vectors& v) {
    std::vector<int> state_count(v.nstates, 0);
    v.dgoto.clear();
    int nentries = 0;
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
        v.dgoto.push_back(default_state);
        nentries += end - first - max;
    }
    v.froms.reserve(v.froms.size() + nentries);
    v.tos.reserve(v.tos.size() + nentries);
    for (int symbol = g.start_symbol + 1; symbol < g.nsyms; ++symbol) {
        const int first = la.goto_map[symbol];
        const int end = la.goto_map[symbol + 1];
        const int default_state = v.dgoto[symbol - g.start_symbol - 1];
        Vector& column = v.vectors[2 * v.nstates + g.symbol_value[symbol]];
        column.first = static_cast<int>(v.froms.size());
        for (int i = first; i < end; ++i) {
            if (la.to_state[i] == default_state) continue;
            v.froms.push_back(la.from_state[i]);
            v.tos.push_back(la.to_state[i]);
        }
        column.tally = static_cast<int>(v.froms.size()) - column.first;
        if (column.tally == 0) continue;
        column.width = v.froms.back() - v.froms[column.first] + 1;
    }
}

std::vector<int> sort_actions(const std::vector<Vector>& vectors) {
    struct Entry {
        int width;
        int tally;
        int number;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < static_cast<int>(vectors.size()); ++i)
        if (vectors[i].tally != 0) entries.push_back({vectors[i].width, vectors[i].tally, i});
    // A stable sort keeps equal vectors in ascending number, as insertion from the back does.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.width != y.width) return x.width > y.width;
        return x.tally > y.tally;
    });
    std::vector<int> order;
    order.reserve(entries.size());
    for (const Entry& e : entries) order.push_back(e.number);
    return order;
}

PackedTable pack_table(const Diagnostics& d, const Vectors& vectors, const std::vector<int>& order,
                       int first_column) {
    Packer packer(d, vectors, first_column);
    packer.place(order);
    return std::move(packer.packed);
}

Tables compact(const Diagnostics& d, const Grammar& g, int nstates, const Lalr& lookaheads,
               const ParseActions& parse_actions) {
    Vectors v;
    v.nstates = nstates;
    v.vectors.resize(2 * nstates + g.nvars);
    token_actions(g, parse_actions, v);
    goto_actions(g, lookaheads, v);
    const std::vector<int> order = sort_actions(v.vectors);
    Tables result;
    result.nstates = nstates;
    result.packed = pack_table(d, v, order, 2 * nstates);
    result.dgoto = std::move(v.dgoto);
    return result;
}

}  // namespace grelk
