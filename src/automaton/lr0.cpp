// lr0.cpp: the LR(0) states. Reads the packed grammar; builds the rule lists, the nullable
// symbols and the states with their successors and complete rules.

#include "automaton/lr0.h"

#include <algorithm>
#include <cassert>

#include "automaton/closure.h"
#include "base/defs.h"

namespace grelk {

namespace {

// note [state numbering]
//
// States are expanded in number order, and each expansion looks up or creates its successors
// in ascending symbol order, so new states are numbered breadth-first. Every table printed
// later depends on this numbering. A successor's kernel is collected in the area of its
// symbol, which has one slot per occurrence of the symbol in the right sides and so can hold
// any kernel on that symbol; kernels are found again through the table keyed by their first
// item.
class StateBuilder {
public:
    StateBuilder(const Diagnostics& diag, const Grammar& grammar, Lr0& automaton)
        : d(diag), g(grammar), a(automaton), items(grammar, automaton) {}

    void generate_states();

private:
    void allocate_storage();
    void initialize_states();
    void save_reductions(int state);
    void new_itemsets();
    void append_states();
    void save_shifts(int state);
    int get_state(int symbol);
    int new_state(int symbol);
    bool kernel_matches(int state, int symbol) const;

    const Diagnostics& d;
    const Grammar& g;
    Lr0& a;
    ItemClosure items;

    std::vector<int16_t> kernel_items;
    std::vector<int> kernel_base;   // nsyms + 1: the area of X is kernel_base[X] .. [X+1]-1
    std::vector<int> kernel_end;    // nsyms; -1: nothing collected for the symbol yet
    std::vector<int16_t> shift_symbol;
    int nshifts = 0;
    std::vector<int16_t> shiftset;
    std::vector<int16_t> redset;
    std::vector<int> state_set;     // nitems bucket heads; -1: empty
    std::vector<int> link;          // per state: the next state of its bucket, -1 at the end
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
    state_set.assign(g.nitems, -1);
}

void StateBuilder::initialize_states() {
    core state0;
    for (int k = a.derives[g.start_symbol]; a.derives_pool[k] >= 0; ++k) {
        state0.items.push_back(g.rrhs[a.derives_pool[k]]);
    }
    a.states.push_back(std::move(state0));
    link.push_back(-1);
    a.nstates = 1;
}

void StateBuilder::save_reductions(int state) {
    int count = 0;
    for (int i = 0; i < items.itemsetend; ++i) {
        const int item = g.ritem[items.itemset[i]];
        if (item < 0) redset[count++] = static_cast<int16_t>(-item);
    }
    if (count == 0) return;
    reductions p;
    p.number = static_cast<int16_t>(state);
    p.rules.assign(redset.begin(), redset.begin() + count);
    a.reduction_list.push_back(std::move(p));
}

void StateBuilder::new_itemsets() {
    // Only the symbols of the previous state can have a collected kernel.
    for (int k = 0; k < nshifts; ++k) kernel_end[shift_symbol[k]] = -1;
    nshifts = 0;
    for (int i = 0; i < items.itemsetend; ++i) {
        const int item = items.itemset[i];
        const int s = g.ritem[item];
        if (s > 0) {
            if (kernel_end[s] < 0) {
                shift_symbol[nshifts++] = static_cast<int16_t>(s);
                kernel_end[s] = kernel_base[s];
            }
            kernel_items[kernel_end[s]++] = static_cast<int16_t>(item + 1);
        }
    }
}

void StateBuilder::append_states() {
    std::sort(shift_symbol.begin(), shift_symbol.begin() + nshifts);
    for (int k = 0; k < nshifts; ++k) shiftset[k] = static_cast<int16_t>(get_state(shift_symbol[k]));
}

bool StateBuilder::kernel_matches(int state, int symbol) const {
    const std::vector<int16_t>& kernel = a.states[state].items;
    const int n = kernel_end[symbol] - kernel_base[symbol];
    return static_cast<int>(kernel.size()) == n &&
           std::equal(kernel.begin(), kernel.end(), kernel_items.begin() + kernel_base[symbol]);
}

int StateBuilder::get_state(int symbol) {
    const int key = kernel_items[kernel_base[symbol]];
    assert(0 <= key && key < g.nitems);
    int sp = state_set[key];
    if (sp < 0) {
        sp = new_state(symbol);
        state_set[key] = sp;
        return sp;
    }
    for (;;) {
        if (kernel_matches(sp, symbol)) return sp;
        if (link[sp] < 0) break;
        sp = link[sp];
    }
    const int created = new_state(symbol);
    link[sp] = created;
    return created;
}

int StateBuilder::new_state(int symbol) {
    if (a.nstates >= MAXSHORT) fatal(d, "too many states");
    core p;
    p.number = static_cast<int16_t>(a.nstates);
    p.accessing_symbol = static_cast<int16_t>(symbol);
    p.items.assign(kernel_items.begin() + kernel_base[symbol],
                   kernel_items.begin() + kernel_end[symbol]);
    a.states.push_back(std::move(p));
    link.push_back(-1);
    return a.nstates++;
}

void StateBuilder::save_shifts(int state) {
    shifts p;
    p.number = static_cast<int16_t>(state);
    p.targets.assign(shiftset.begin(), shiftset.begin() + nshifts);
    a.shift_list.push_back(std::move(p));
}

void StateBuilder::generate_states() {
    allocate_storage();
    initialize_states();
    for (int this_state = 0; this_state < a.nstates; ++this_state) {
        // The kernel is copied: creating successors may move the state records.
        const std::vector<int16_t> kernel = a.states[this_state].items;
        items.closure(kernel.data(), static_cast<int>(kernel.size()));
        save_reductions(this_state);
        new_itemsets();
        append_states();
        if (nshifts > 0) save_shifts(this_state);
    }
}

}  // namespace

Lr0 lr0(const Diagnostics& d, const Grammar& grammar) {
    Lr0 automaton;
    set_derives(grammar, automaton);
    set_nullable(grammar, automaton);
    StateBuilder(d, grammar, automaton).generate_states();
    return automaton;
}

}  // namespace grelk
