// sets.cpp: sets that are lists while small and bit rows once large; see note [set forms].

#include "automaton/sets.h"

#include <algorithm>
#include <iterator>

namespace grelk {

MemberSets::MemberSets(int count, int n)
    : sets(static_cast<std::size_t>(count)), words((n + 31) / 32) {}

void MemberSets::make_dense(Set& set) const {
    std::vector<uint32_t> bits(static_cast<std::size_t>(words), 0);
    for (const uint32_t m : set.data) bits[m >> 5] |= 1u << (m & 31);
    set.data.swap(bits);
    set.dense = true;
}

void MemberSets::add(int s, int m) {
    Set& set = sets[static_cast<std::size_t>(s)];
    const auto member = static_cast<uint32_t>(m);
    if (set.dense) {
        set.data[member >> 5] |= 1u << (member & 31);
        return;
    }
    const auto at = std::lower_bound(set.data.begin(), set.data.end(), member);
    if (at != set.data.end() && *at == member) return;
    if (set.data.capacity() == 0) set.data.reserve(4);  // most sets stay this small
    set.data.insert(std::lower_bound(set.data.begin(), set.data.end(), member), member);
    if (static_cast<int>(set.data.size()) > words) make_dense(set);
}

void MemberSets::unite(int to, const MemberSets& other, int from) {
    if (&other == this && to == from) return;
    Set& a = sets[static_cast<std::size_t>(to)];
    const Set& b = other.sets[static_cast<std::size_t>(from)];
    if (b.data.empty()) return;
    if (a.dense) {
        if (b.dense) {
            for (int w = 0; w < words; ++w) a.data[w] |= b.data[w];
        } else {
            for (const uint32_t m : b.data) a.data[m >> 5] |= 1u << (m & 31);
        }
        return;
    }
    if (b.dense) {
        scratch.assign(b.data.begin(), b.data.end());
        for (const uint32_t m : a.data) scratch[m >> 5] |= 1u << (m & 31);
        a.data.swap(scratch);
        a.dense = true;
        return;
    }
    // Most unions of a closure bring nothing new: look for a new member before merging.
    if (std::includes(a.data.begin(), a.data.end(), b.data.begin(), b.data.end())) return;
    scratch.clear();
    std::set_union(a.data.begin(), a.data.end(), b.data.begin(), b.data.end(),
                   std::back_inserter(scratch));
    a.data.swap(scratch);
    if (static_cast<int>(a.data.size()) > words) make_dense(a);
}

void MemberSets::assign(int to, int from) {
    if (to != from) sets[static_cast<std::size_t>(to)] = sets[static_cast<std::size_t>(from)];
}

void MemberSets::clear(int s) {
    Set& set = sets[static_cast<std::size_t>(s)];
    set.data.clear();
    set.dense = false;
}

void MemberSets::members(int s, std::vector<int>& out) const {
    const Set& set = sets[static_cast<std::size_t>(s)];
    if (!set.dense) {
        out.insert(out.end(), set.data.begin(), set.data.end());
        return;
    }
    for (int w = 0; w < words; ++w) {
        for (uint32_t word = set.data[w]; word != 0; word &= word - 1)
            out.push_back(w * 32 + __builtin_ctz(word));
    }
}

int MemberSets::count(int s) const {
    const Set& set = sets[static_cast<std::size_t>(s)];
    if (!set.dense) return static_cast<int>(set.data.size());
    int n = 0;
    for (const uint32_t word : set.data) n += __builtin_popcount(word);
    return n;
}

// Equal sets have one form, as a set only turns into a bit row once it has more members than
// a list may hold, so their data are equal.
std::vector<int> MemberSets::first_equal() const {
    const int n = size();
    std::vector<int> first(static_cast<std::size_t>(n));
    std::size_t nslots = 16;
    while (nslots < 2 * static_cast<std::size_t>(n)) nslots *= 2;
    std::vector<int> slots(nslots, -1);  // open addressing over the sets seen first
    for (int s = 0; s < n; ++s) {
        const std::vector<uint32_t>& data = sets[static_cast<std::size_t>(s)].data;
        uint64_t h = data.size() * 0x9E3779B97F4A7C15ull;
        for (const uint32_t x : data) h = (h ^ x) * 0x100000001B3ull;
        std::size_t at = (h ^ (h >> 29)) & (nslots - 1);
        for (; slots[at] >= 0; at = (at + 1) & (nslots - 1)) {
            if (sets[static_cast<std::size_t>(slots[at])].data == data) break;
        }
        if (slots[at] < 0) slots[at] = s;
        first[static_cast<std::size_t>(s)] = slots[at];
    }
    return first;
}

}  // namespace grelk
