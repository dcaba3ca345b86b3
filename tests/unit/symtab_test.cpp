// symtab_test.cpp: the hash function, lookup and the list in order of first appearance.

#include "reader/symtab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grelk {
namespace {

TEST(SymbolTable, HashValues) {
    EXPECT_EQ(SymbolTable::hash("error"), 520);
    EXPECT_EQ(SymbolTable::hash("ab"), 33);
    EXPECT_EQ(SymbolTable::hash("a"), 97);
    EXPECT_EQ(SymbolTable::hash("expr"), 501);
    EXPECT_EQ(SymbolTable::hash("'+'"), 963);
    // Bytes above 127 count as negative values; the result stays in the table.
    const int h = SymbolTable::hash("a\xff\x80");
    EXPECT_EQ(h, ((97 * 31 - 1) * 31 - 128) & 1023);
}

TEST(SymbolTable, FreshTableHoldsError) {
    SymbolTable t;
    const bucket& e = t[t.first_symbol];
    EXPECT_EQ(e.name, "error");
    EXPECT_EQ(e.symbol_class, TERM);
    EXPECT_EQ(e.index, 1);
    EXPECT_EQ(e.value, UNDEFINED);
    EXPECT_EQ(e.tag, no_tag);
    EXPECT_EQ(e.prec, 0);
    EXPECT_EQ(e.assoc, Assoc::TOKEN);
    EXPECT_EQ(t.first_symbol, t.last_symbol);
    EXPECT_EQ(t.lookup("error"), t.first_symbol);
}

TEST(SymbolTable, LookupRegistersOnceInOrderOfFirstUse) {
    SymbolTable t;
    // "!" and "ab" share chain 33; "x", "X" and the literal 'x' are three symbols.
    const std::vector<std::string> names = {"ab", "x", "!", "X", "'x'"};
    std::vector<int> syms;
    for (const auto& n : names) syms.push_back(t.lookup(n));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(t.lookup(names[i]), syms[i]);

    std::vector<std::string> order;
    for (int s = t.first_symbol; s != no_symbol; s = t[s].next) order.push_back(t[s].name);
    EXPECT_EQ(order, (std::vector<std::string>{"error", "ab", "x", "!", "X", "'x'"}));

    // A record from make_bucket is not found by name until it is registered by lookup.
    const int made = t.make_bucket("$$1");
    t.append(made);
    EXPECT_NE(t.lookup("$$1"), made);
}

// Past twice as many symbols as chains the table doubles, several times here; every name is
// still found, and the order of first use is kept.
TEST(SymbolTable, ManySymbolsStayFoundAsTheTableGrows) {
    SymbolTable t;
    std::vector<int> syms;
    for (int i = 0; i < 20000; ++i) syms.push_back(t.lookup("n" + std::to_string(i)));
    EXPECT_GT(t.symbol_table.size(), 8000u);
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(t.lookup("n" + std::to_string(i)), syms[i]) << i;
    int k = 0;
    for (int s = t[t.first_symbol].next; s != no_symbol; s = t[s].next) ASSERT_EQ(s, syms[k++]);
    EXPECT_EQ(k, 20000);
}

}  // namespace
}  // namespace grelk
