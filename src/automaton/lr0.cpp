// lr0.cpp: the LR(0) states. Reads the packed grammar; builds the rule lists, the nullable
// symbols and the states with their successors and complete rules.

#include "automaton/lr0.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "automaton/closure.h"

namespace grelk {

namespace {

// note [state numbering]
//
// States are expanded in number order, and each expansion looks up or creates its successors
// in ascending symbol order, so new states are numbered breadth-first. Every table printed
// later depends on this numbering. A successor's kernel is collected in the area of its
// symbol, which has one slot per occurrence of the symbol in the right sides and so can hold
// any kernel on that symbol; kernels are found again through a hash table keyed by all their
// items, which only finds states and so leaves the numbering alone.
//
// The kernels, successors and complete rules go into one array as they are found, and the
// records that view them are made once the array is complete.
class StateBuilder {
public:
    StateBuilder(const Grammar& grammar, Lr0& automaton)
        : g(grammar), a(automaton), items(grammar, automaton) {}

    void generate_states();

private:
    void allocate_storage();
    void initialize_states();
    void save_reductions(int state);
    void new_itemsets();
    void append_states();
    void save_shifts(int state);
    int get_state(int symbol);
    int new_state(int symbol, uint64_t hash);
    bool kernel_matches(int state, int symbol) const;
    uint64_t kernel_hash(int symbol) const;
    void rehash();
    void make_records();
    std::span<const int> kernel(int state) const {
        return {a.lists.data() + kernel_start[state], static_cast<std::size_t>(kernel_size[state])};
    }

    // A list of a state in a.lists.
    struct Listed {
        int number;
        int start;
        int count;
    };

    const Grammar& g;
    Lr0& a;
    ItemClosure items;

    std::vector<int> kernel_items;
    std::vector<int> kernel_base;  // nsyms + 1: the area of X is kernel_base[X] .. [X+1]-1
    std::vector<int> kernel_end;   // nsyms; -1: nothing collected for the symbol yet
    std::vector<int> shift_symbol;
    int nshifts = 0;
    std::vector<int> shiftset;
    std::vector<int> redset;
    std::vector<int> state_set;         // bucket heads by kernel hash, a power of two; -1: empty
    std::vector<uint64_t> hashes;       // per state: its kernel hash
    std::vector<int> link;              // per state: the next state of its bucket, -1 at the end
    std::vector<int> kernel_start;      // per state, into a.lists
    std::vector<int> kernel_size;       // per state
    std::vector<int> accessing;         // per state: its accessing symbol
    std::vector<Listed> shift_lists;    // as shift_list will be
    std::vector<Listed> reduced_lists;  // as reduction_list will be
};

void StateBuilder::allocate_storage() {
    std::vector<int> count(g.nsyms, 0);
    for (int i = 0; i < g.nitems; ++i) {
        if (g.ritem[i] >= 0) ++count[g.ritem[i]];
    }
    kernel_base.assign(g.nsyms + 1, 0);
    for (int X = 0; X < g.nsyms; ++X) kernel_base[X + 1] = kernel_base[X] + count[X];
    kernel_items.assign(kernel_base[g.nsyms], 0);
    kernel_end.assign(g.nsyms, -1);
    shift_symbol.assign(g.nsyms, 0);
    shiftset.assign(g.nsyms, 0);
    redset.assign(g.nrules + 1, 0);
    state_set.assign(1024, -1);
}

void StateBuilder::initialize_states() {
    kernel_start.push_back(0);
    for (int k = a.derives[g.start_symbol]; a.derives_pool[k] >= 0; ++k) {
        a.lists.push_back(g.rrhs[a.derives_pool[k]]);
    }
    kernel_size.push_back(static_cast<int>(a.lists.size()));
    accessing.push_back(0);
    hashes.push_back(0);  // never looked up: no transition enters state 0
    link.push_back(-1);
    a.nstates = 1;
}

void StateBuilder::save_reductions(int state) {
    int count = 0;
    for (int i = 0; i < items.itemsetend; ++i) {
        const int item = g.ritem[items.itemset[i]];
        if (item < 0) redset[count++] = -item;
    }
    if (count == 0) return;
    reduced_lists.push_back({state, static_cast<int>(a.lists.size()), count});
    a.lists.insert(a.lists.end(), redset.begin(), redset.begin() + count);
}

void StateBuilder::new_itemsets() {
    // Only the symbols of the previous state can have a collected kernel.
    for (int k = 0; k < nshifts; ++k) kernel_end[shift_symbol[k]] = -1;
    nshifts = 0;
    for (int i = 0; i < items.itemsetend; ++i) {
        const int item = items.itemset[i];
        const int s = g.ritem[item];
        // The end of input is shifted where a rule writes it (YYEOF), never after the start
        // symbol in the accept rule (item 2): the parser accepts there without a shift.
        if (s > 0 || (s == 0 && item != 2)) {
            if (kernel_end[s] < 0) {
                shift_symbol[nshifts++] = s;
                kernel_end[s] = kernel_base[s];
            }
            kernel_items[kernel_end[s]++] = item + 1;
        }
    }
}

void StateBuilder::append_states() {
    std::sort(shift_symbol.begin(), shift_symbol.begin() + nshifts);
    for (int k = 0; k < nshifts; ++k) shiftset[k] = get_state(shift_symbol[k]);
}

bool StateBuilder::kernel_matches(int state, int symbol) const {
    const std::span<const int> items = kernel(state);
    const int n = kernel_end[symbol] - kernel_base[symbol];
    return static_cast<int>(items.size()) == n &&
           std::equal(items.begin(), items.end(), kernel_items.begin() + kernel_base[symbol]);
}

uint64_t StateBuilder::kernel_hash(int symbol) const {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int k = kernel_base[symbol]; k < kernel_end[symbol]; ++k)
        h = (h ^ static_cast<uint32_t>(kernel_items[k])) * 0x100000001B3ull;
    return h ^ (h >> 29);
}

int StateBuilder::get_state(int symbol) {
    const uint64_t h = kernel_hash(symbol);
    const std::size_t bucket = h & (state_set.size() - 1);
    int last = -1;  // the last state of the bucket's chain
    for (int sp = state_set[bucket]; sp >= 0; sp = link[sp]) {
        if (hashes[sp] == h && kernel_matches(sp, symbol)) return sp;
        last = sp;
    }
    const int created = new_state(symbol, h);  // grows `link`: no reference into it is held
    if (last < 0)
        state_set[bucket] = created;
    else
        link[last] = created;
    if (a.nstates > static_cast<int>(state_set.size())) rehash();
    return created;
}

// Doubles the buckets and files every state entered on a symbol again.
void StateBuilder::rehash() {
    state_set.assign(2 * state_set.size(), -1);
    const uint64_t mask = state_set.size() - 1;
    for (int s = a.nstates - 1; s >= 1; --s) {
        int& head = state_set[hashes[s] & mask];
        link[s] = head;
        head = s;
    }
}

int StateBuilder::new_state(int symbol, uint64_t hash) {
    kernel_start.push_back(static_cast<int>(a.lists.size()));
    kernel_size.push_back(kernel_end[symbol] - kernel_base[symbol]);
    accessing.push_back(symbol);
    a.lists.insert(a.lists.end(), kernel_items.begin() + kernel_base[symbol],
                   kernel_items.begin() + kernel_end[symbol]);
    hashes.push_back(hash);
    link.push_back(-1);
    return a.nstates++;
}

void StateBuilder::save_shifts(int state) {
    shift_lists.push_back({state, static_cast<int>(a.lists.size()), nshifts});
    a.lists.insert(a.lists.end(), shiftset.begin(), shiftset.begin() + nshifts);
}

void StateBuilder::make_records() {
    a.lists.shrink_to_fit();
    const auto list = [&](int start, int count) {
        return std::span<const int>(a.lists.data() + start, static_cast<std::size_t>(count));
    };
    a.states.reserve(a.nstates);
    for (int s = 0; s < a.nstates; ++s) a.states.push_back({s, accessing[s], kernel(s)});
    a.shift_list.reserve(shift_lists.size());
    for (const Listed& l : shift_lists) a.shift_list.push_back({l.number, list(l.start, l.count)});
    a.reduction_list.reserve(reduced_lists.size());
    for (const Listed& l : reduced_lists)
        a.reduction_list.push_back({l.number, list(l.start, l.count)});
}

void StateBuilder::generate_states() {
    allocate_storage();
    initialize_states();
    for (int this_state = 0; this_state < a.nstates; ++this_state) {
        // The closure is complete before any successor is created, which may move the lists.
        const std::span<const int> nucleus = kernel(this_state);
        items.closure(nucleus.data(), static_cast<int>(nucleus.size()));
        save_reductions(this_state);
        new_itemsets();
        append_states();
        if (nshifts > 0) save_shifts(this_state);
    }
    make_records();
}

}  // namespace

Lr0 lr0(const Grammar& grammar) {
    Lr0 automaton;
    set_derives(grammar, automaton);
    set_nullable(grammar, automaton);
    StateBuilder(grammar, automaton).generate_states();
    return automaton;
}

}  // namespace grelk
