// symtab.cpp: the symbol table of the reader.

#include "reader/symtab.h"

#include <cassert>

namespace grelk {

SymbolTable::SymbolTable() : symbol_table(table_size, no_symbol) {
    const int error = make_bucket("error");
    buckets[0].index = 1;
    buckets[0].symbol_class = TERM;
    first_symbol = last_symbol = error;
    symbol_table[static_cast<std::size_t>(hash("error"))] = error;
    nregistered = 1;
}

// Characters count as signed bytes; every step keeps the low 10 bits. Names formed by the
// reader begin with a 7-bit character, so a one-character name hashes to its own code.
int SymbolTable::hash(std::string_view name) {
    return static_cast<int>(wide_hash(name) & (table_size - 1));
}

// Arithmetic modulo 2^32: the low 10 bits come out as if every step had kept only those.
uint32_t SymbolTable::wide_hash(std::string_view name) {
    assert(!name.empty() && "name && *name");
    uint32_t k = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[0])));
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto c =
            static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[i])));
        k = 31 * k + c;
    }
    return k;
}

int SymbolTable::lookup(std::string_view name) {
    const std::size_t mask = symbol_table.size() - 1;
    int* slot = &symbol_table[wide_hash(name) & mask];
    while (*slot != no_symbol) {
        if ((*this)[*slot].name == name) return *slot;
        slot = &(*this)[*slot].link;
    }
    const int sym = make_bucket(name);  // the deque keeps `slot` valid
    *slot = sym;
    append(sym);
    if (++nregistered > 2 * static_cast<int>(symbol_table.size())) grow();
    return sym;
}

int SymbolTable::find(std::string_view name) const {
    const std::size_t mask = symbol_table.size() - 1;
    for (int sym = symbol_table[wide_hash(name) & mask]; sym != no_symbol; sym = (*this)[sym].link)
        if ((*this)[sym].name == name) return sym;
    return no_symbol;
}

// Doubles the chains and files every registered record again, each at the end of its chain
// in the order of the old chains.
void SymbolTable::grow() {
    std::vector<int> old(2 * symbol_table.size(), no_symbol);
    old.swap(symbol_table);
    std::vector<int> tail(symbol_table.size(), no_symbol);
    const std::size_t mask = symbol_table.size() - 1;
    for (int head : old) {
        for (int sym = head; sym != no_symbol;) {
            const int next = (*this)[sym].link;
            const std::size_t chain = wide_hash((*this)[sym].name) & mask;
            (*this)[sym].link = no_symbol;
            if (tail[chain] == no_symbol)
                symbol_table[chain] = sym;
            else
                (*this)[tail[chain]].link = sym;
            tail[chain] = sym;
            sym = next;
        }
    }
}

int SymbolTable::make_bucket(std::string_view name) {
    bucket& b = buckets.emplace_back();
    b.name = name;
    return static_cast<int>(buckets.size()) - 1;
}

void SymbolTable::append(int sym) {
    if (last_symbol != no_symbol) (*this)[last_symbol].next = sym;
    last_symbol = sym;
}

}  // namespace grelk
