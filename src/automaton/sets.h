// sets.h: a family of sets of small numbers (tokens, nonterminals) that stays in proportion to
// the members it holds: the follow and lookahead sets of large grammars are mostly a few
// tokens each, out of thousands.
#pragma once

#include <cstdint>
#include <vector>

namespace grelk {

// note [set forms]
//
// A set is kept as an ascending list of its members until the list would hold more members
// than the set's bit row has words (`words` = W(n)); from then on it is that bit row. A union
// then costs no more than the sum of the two lists, and never more than about twice a union
// of bit rows, whatever mix of sizes the sets have. The form is invisible from outside: the
// members, listed in ascending order, are the same in both.
class MemberSets {
public:
    // `count` empty sets over the members 0 .. n-1.
    MemberSets(int count, int n);

    int size() const { return static_cast<int>(sets.size()); }

    // Adds member m to set s.
    void add(int s, int m);
    // Set `to` becomes its union with set `from`, of this family or of `other`, which has the
    // same members.
    void unite(int to, int from) { unite(to, *this, from); }
    void unite(int to, const MemberSets& other, int from);
    // Set `to` becomes a copy of set `from`.
    void assign(int to, int from);
    // Set s becomes empty.
    void clear(int s);

    // The members of set s, ascending, appended to `out`.
    void members(int s, std::vector<int>& out) const;
    // The number of members of set s.
    int count(int s) const;
    // For each set, the first set of the family with the same members.
    std::vector<int> first_equal() const;

private:
    struct Set {
        std::vector<uint32_t> data;  // members ascending, or `words` words of bits
        bool dense = false;
    };
    void make_dense(Set& set) const;

    std::vector<Set> sets;
    int words;                      // 32-bit words of a bit row
    std::vector<uint32_t> scratch;  // the merge buffer of unite
};

}  // namespace grelk
