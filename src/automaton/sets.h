// sets.h: families of sets of small numbers (tokens, nonterminals) in which every distinct set
// is stored once: the follow and lookahead sets of a large grammar are mostly a few tokens
// each, out of thousands, and many of them are equal.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace grelk {

// note [set forms]
//
// A set is kept as an ascending list of its members until the list would hold more members
// than the set's bit row has words (`words` = W(n)); from then on it is that bit row. A union
// then costs no more than the sum of the two lists, and never more than about twice a union
// of bit rows, whatever mix of sizes the sets have. The form depends on the members alone, so
// equal sets have equal data; the members, listed in ascending order, are the same in both.
//
// note [shared sets]
//
// A set of the family is a number, and the family stores each distinct set once, found again
// through a hash of its data. A union of two numbers gives a number: the same one when the
// second set adds nothing, the other one when the first is empty or adds nothing, and a new
// set only when both bring members; each union of two distinct sets is remembered, so it is
// computed once however often the pair meets. The follow sets of a thousand gotos that follow
// the same declarations are then one set, stored once and united once, where a family of
// separate sets would copy and unite it a thousand times.
class SharedSets {
public:
    // The family of sets over the members 0 .. n-1, holding the empty set, number `empty`.
    explicit SharedSets(int n);

    static constexpr int empty = 0;

    // The number of distinct sets stored.
    int size() const { return static_cast<int>(entries.size()); }

    // The set of the members in `list`, ascending and without repeats.
    int find(std::span<const uint32_t> list);
    // The union of sets a and b.
    int unite(int a, int b);

    // The number of members of set s.
    int count(int s) const { return entries[static_cast<std::size_t>(s)].count; }
    // The members of set s, ascending, appended to `out`.
    void members(int s, std::vector<int>& out) const;
    // The smallest member of a set that is not empty.
    int first_member(int s) const;

    // A family of only the sets numbered in `sets`, which it renumbers in place; the sets of
    // the new family are numbered in the order they first appear there.
    SharedSets only(std::vector<int>& sets) const;

private:
    struct Entry {
        std::size_t start;  // into data
        int count;          // members; a bit row of `words` words when above `words`
        uint32_t hash;
    };

    bool dense(const Entry& e) const { return e.count > words; }
    std::span<const uint32_t> data_of(const Entry& e) const {
        return {data.data() + e.start,
                dense(e) ? static_cast<std::size_t>(words) : static_cast<std::size_t>(e.count)};
    }
    int store(std::span<const uint32_t> form, int count);
    void grow_slots();
    int unite_lists(int a, int b);
    int add_list(int row, int list);
    int unite_rows(int a, int b);
    int remembered(uint64_t key) const;
    void remember(uint64_t key, int result);

    int words;                   // 32-bit words of a bit row
    std::vector<uint32_t> data;  // the stored sets, one after another
    std::vector<Entry> entries;  // by set number
    std::vector<int> slots;      // open addressing over the sets by hash; -1: free
    std::vector<uint64_t> keys;  // the unions remembered: the pair of operands, smaller first
    std::vector<int> results;    // beside keys; -1: free
    int nremembered = 0;
    std::vector<uint32_t> scratch;  // a set's data before it is stored
    std::vector<uint32_t> other;    // the merge of two lists, which find() may turn into a row
};

}  // namespace grelk
