// symtab.h: the symbol records of the reader, found by name through a fixed hash table and
// kept in one list in order of first appearance (the order in which they are numbered).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/defs.h"

namespace grelk {

constexpr int no_symbol = -1;  // a null symbol reference (also the end of a chain or list)
constexpr int no_tag = -1;     // a symbol or rule without a value type
constexpr int any_tag = -2;    // the selector <*> of a %destructor or %printer
constexpr int empty_tag = -3;  // the selector <>

// One grammar symbol. Records refer to one another by their number in SymbolTable::buckets.
struct bucket {
    int link = no_symbol;  // next bucket in the same hash chain
    int next = no_symbol;  // next bucket in order of first appearance
    std::string name;      // as written; a literal's name carries its quotes
    int tag = no_tag;      // index into the tag table: equal tags are equal indexes
    int value = UNDEFINED;
    int index = 0;  // symbol number, given when packing
    int prec = 0;   // 0: no precedence
    uint8_t symbol_class = UNKNOWN;
    Assoc assoc = Assoc::TOKEN;
    // The extended grammar language.
    int alias = no_symbol;     // a token's string alias
    int alias_of = no_symbol;  // on the alias, its token: the alias is no symbol of its own
    bool nterm = false;        // declared by %nterm
    int destructor = -1;       // its own %destructor (an index into the reader's), -1: none
    int printer = -1;          // its own %printer
};

// The hash table of chains and the list of all symbols, `error` first.
class SymbolTable {
public:
    static constexpr int table_size = 1024;  // chains to begin with; see wide_hash

    // create_symbol_table: an empty table holding only `error`.
    SymbolTable();

    // The chain number of a non-empty name in a table of 1024 chains, 0 to 1023.
    static int hash(std::string_view name);
    // The same sum before it is cut to 10 bits: its low bits are `hash`, so a table of more
    // chains (a power of two) uses more of them. The table doubles whenever it holds twice as
    // many symbols as chains, which keeps the chains short without changing any order.
    static uint32_t wide_hash(std::string_view name);

    // The symbol of that name, created and registered on first use.
    int lookup(std::string_view name);
    // The symbol of that name, or no_symbol; never creates one.
    int find(std::string_view name) const;

    // A new record that is neither in the hash table nor on the list.
    int make_bucket(std::string_view name);

    // Puts a record made by make_bucket at the end of the list.
    void append(int sym);

    // free_symbol_table: later lookups are not allowed.
    void free_symbol_table() { symbol_table.clear(); }

    bucket& operator[](int sym) { return buckets[static_cast<std::size_t>(sym)]; }
    const bucket& operator[](int sym) const { return buckets[static_cast<std::size_t>(sym)]; }

    std::vector<int> symbol_table;  // chain heads; a power of two of them
    int first_symbol = no_symbol;
    int last_symbol = no_symbol;

private:
    void grow();

    std::deque<bucket> buckets;
    int nregistered = 0;  // records in the chains
};

}  // namespace grelk
