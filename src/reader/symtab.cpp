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
}

// Characters count as signed bytes; every step keeps the low 10 bits. Names formed by the
// reader begin with a 7-bit character, so a one-character name hashes to its own code.
int SymbolTable::hash(std::string_view name) {
    assert(!name.empty() && "name && *name");
    uint32_t k = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[0])));
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[i])));
        k = (31 * k + c) & (table_size - 1);
    }
    return static_cast<int>(k & (table_size - 1));
}

int SymbolTable::lookup(std::string_view name) {
    int* slot = &symbol_table[static_cast<std::size_t>(hash(name))];
    while (*slot != no_symbol) {
        if ((*this)[*slot].name == name) return *slot;
        slot = &(*this)[*slot].link;
    }
    const int sym = make_bucket(name);
    *slot = sym;
    append(sym);
    return sym;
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
