// sets.cpp: families of shared sets; see notes [set forms] and [shared sets].

#include "automaton/sets.h"

#include <algorithm>
#include <cassert>

namespace grelk {

namespace {

// Stores each distinct set of small integers once and hands out its number, so equal sets have
// equal numbers and comparing two sets is comparing two ints. A set of few members is held as an
// ascending list, a larger one as a row of bits. Unions go through unite, which answers from a
// table of earlier results or merges the two forms, and each new form ends in store, which looks
// for an equal one before appending. Stored forms are not changed afterwards; scratch and other
// are work buffers that the next union overwrites.
uint32_t hash_of(std::span<const uint32_t> form, int count) {
    uint64_t h = static_cast<uint64_t>(count) * 0x9E3779B97F4A7C15ull;
    for (const uint32_t x : form) h = (h ^ x) * 0x100000001B3ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// The members of a word of a bit row.
int ones(uint32_t word) {
    // Adds neighbouring bits into ever wider fields; the multiplication sums the four bytes into
    // the top one. For 0xF1 the nibbles give 4 and 1, so the result is 5.
    word = word - ((word >> 1) & 0x55555555u);
    word = (word & 0x33333333u) + ((word >> 2) & 0x33333333u);
    return static_cast<int>((((word + (word >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The mask works as a modulus only while nslots is a power of two, which both tables keep by
// doubling from 16 and 64.
std::size_t slot_of(uint64_t h, std::size_t nslots) {
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29)) & (nslots - 1);
}

}  // namespace

SharedSets::SharedSets(int n) : words(std::max(1, (n + 31) / 32)), slots(16, -1) { store({}, 0); }

// The form must already be the one its count calls for, or equal sets would get two numbers. It
// must not point into data, which the insertion may reallocate.
int SharedSets::store(std::span<const uint32_t> form, int count) {
    const uint32_t h = hash_of(form, count);
    std::size_t at = slot_of(h, slots.size());
    for (; slots[at] >= 0; at = (at + 1) & (slots.size() - 1)) {
        const Entry& e = entries[static_cast<std::size_t>(slots[at])];
        // The count is needed beside the words: with one word per row, the list {3} and the row of
        // members 0 and 1 both consist of the word 3.
        if (e.hash == h && e.count == count && std::ranges::equal(data_of(e), form))
            return slots[at];
    }
    const int s = size();
    entries.push_back({data.size(), count, h});
    data.insert(data.end(), form.begin(), form.end());
    slots[at] = s;
    // At most half the slots stay filled, so a probe always meets a free one: the ninth set turns
    // 16 slots into 32.
    if (2 * entries.size() > slots.size()) grow_slots();
    return s;
}

void SharedSets::grow_slots() {
    slots.assign(2 * slots.size(), -1);
    for (int s = 0; s < size(); ++s) {
        std::size_t at = slot_of(entries[static_cast<std::size_t>(s)].hash, slots.size());
        while (slots[at] >= 0) at = (at + 1) & (slots.size() - 1);
        slots[at] = s;
    }
}

// The list must be ascending and free of duplicates, since its length is taken as the count. With
// 100 possible members a row has 4 words, so 4 members stay a list and 5 become a row.
int SharedSets::find(std::span<const uint32_t> list) {
    const int count = static_cast<int>(list.size());
    if (count <= words) return store(list, count);
    scratch.assign(static_cast<std::size_t>(words), 0);
    for (const uint32_t m : list) scratch[m >> 5] |= 1u << (m & 31);
    return store(scratch, count);
}

int SharedSets::unite(int a, int b) {
    if (a == b || b == empty) return a;
    if (a == empty) return b;
    // The smaller number goes in the upper half, so both orders of a pair share one remembered
    // result.
    const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    if (const int known = remembered(key); known >= 0) return known;
    const bool dense_a = dense(entries[static_cast<std::size_t>(a)]);
    const bool dense_b = dense(entries[static_cast<std::size_t>(b)]);
    int result = 0;
    if (dense_a && dense_b) {
        result = unite_rows(a, b);
    } else if (dense_a || dense_b) {
        result = dense_a ? add_list(a, b) : add_list(b, a);
    } else {
        result = unite_lists(a, b);
    }
    remember(key, result);
    return result;
}

// Both sets are lists; their union is one too unless it is longer than a bit row.
int SharedSets::unite_lists(int a, int b) {
    const std::span<const uint32_t> x = data_of(entries[static_cast<std::size_t>(a)]);
    const std::span<const uint32_t> y = data_of(entries[static_cast<std::size_t>(b)]);
    // The merge is built in other, not scratch, because find clears scratch before it reads the
    // list.
    other.clear();
    bool from_a = false;  // a member of a that b lacks
    bool from_b = false;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < x.size() && j < y.size()) {
        if (x[i] < y[j]) {
            other.push_back(x[i++]);
            from_a = true;
        } else if (y[j] < x[i]) {
            other.push_back(y[j++]);
            from_b = true;
        } else {
            other.push_back(x[i++]);
            ++j;
        }
    }
    from_a = from_a || i < x.size();
    from_b = from_b || j < y.size();
    if (!from_b) return a;
    if (!from_a) return b;
    // At most one of the two tails is non-empty here, so appending both keeps the order.
    other.insert(other.end(), x.begin() + static_cast<std::ptrdiff_t>(i), x.end());
    other.insert(other.end(), y.begin() + static_cast<std::ptrdiff_t>(j), y.end());
    return find(other);
}

// Row `row` and list `list`: the members of the list the row lacks decide. The union has more
// members than the list, as the row has.
int SharedSets::add_list(int row, int list) {
    const Entry& r = entries[static_cast<std::size_t>(row)];
    const std::span<const uint32_t> bits = data_of(r);
    const std::span<const uint32_t> members = data_of(entries[static_cast<std::size_t>(list)]);
    int added = 0;
    for (const uint32_t m : members) added += ((bits[m >> 5] >> (m & 31)) & 1u) == 0;
    if (added == 0) return row;
    const int count = r.count + added;
    scratch.assign(bits.begin(), bits.end());
    for (const uint32_t m : members) scratch[m >> 5] |= 1u << (m & 31);
    return store(scratch, count);
}

// Two rows, word by word; only the words where one has what the other lacks are counted.
int SharedSets::unite_rows(int a, int b) {
    const Entry& ea = entries[static_cast<std::size_t>(a)];
    const std::span<const uint32_t> x = data_of(ea);
    const std::span<const uint32_t> y = data_of(entries[static_cast<std::size_t>(b)]);
    bool from_a = false;
    int added = 0;  // members of b that a lacks
    for (int w = 0; w < words; ++w) {
        from_a = from_a || (x[w] & ~y[w]) != 0;
        // Counting only the additions gives the size of the union: rows 0110 and 0011 add one bit
        // to a count of 2, making 3.
        if (const uint32_t more = y[w] & ~x[w]; more != 0) added += ones(more);
    }
    if (added == 0) return a;
    if (!from_a) return b;
    scratch.resize(static_cast<std::size_t>(words));
    for (int w = 0; w < words; ++w) scratch[w] = x[w] | y[w];
    return store(scratch, ea.count + added);
}

int SharedSets::remembered(uint64_t key) const {
    if (keys.empty()) return -1;
    for (std::size_t at = slot_of(key, keys.size()); results[at] >= 0;
         at = (at + 1) & (keys.size() - 1)) {
        if (keys[at] == key) return results[at];
    }
    return -1;
}

void SharedSets::remember(uint64_t key, int result) {
    // Growing reinserts the old pairs through this same function, so the count restarts at 0. The
    // 33rd pair turns 64 slots into 128; the 32 reinserted ones cannot trigger another growth.
    if (2 * (nremembered + 1) > static_cast<int>(keys.size())) {
        std::vector<uint64_t> old_keys(std::max<std::size_t>(64, 2 * keys.size()));
        std::vector<int> old_results(old_keys.size(), -1);
        old_keys.swap(keys);
        old_results.swap(results);
        nremembered = 0;
        for (std::size_t k = 0; k < old_keys.size(); ++k)
            if (old_results[k] >= 0) remember(old_keys[k], old_results[k]);
    }
    std::size_t at = slot_of(key, keys.size());
    while (results[at] >= 0) at = (at + 1) & (keys.size() - 1);
    keys[at] = key;
    results[at] = result;
    ++nremembered;
}

// Appends in ascending order without clearing out, so a caller that reuses a vector clears it
// first.
void SharedSets::members(int s, std::vector<int>& out) const {
    const Entry& e = entries[static_cast<std::size_t>(s)];
    const std::span<const uint32_t> form = data_of(e);
    if (!dense(e)) {
        out.insert(out.end(), form.begin(), form.end());
        return;
    }
    for (int w = 0; w < words; ++w) {
        for (uint32_t word = form[w]; word != 0; word &= word - 1)
            out.push_back(w * 32 + __builtin_ctz(word));
    }
}

// The set must not be empty: the scan for a non-zero word has no other bound.
int SharedSets::first_member(int s) const {
    const Entry& e = entries[static_cast<std::size_t>(s)];
    assert(e.count > 0);
    const std::span<const uint32_t> form = data_of(e);
    if (!dense(e)) return static_cast<int>(form[0]);
    int w = 0;
    while (form[w] == 0) ++w;
    return w * 32 + __builtin_ctz(form[w]);
}

// Rewrites the numbers in sets to those of the returned family, in order of first appearance:
// non-empty sets 7, 3, 7 become 1, 2, 1. The rewritten numbers no longer fit this family.
SharedSets SharedSets::only(std::vector<int>& sets) const {
    // Passing words * 32 gives the same row width, so the forms can be copied as they are.
    SharedSets kept(words * 32);
    std::vector<int> number(entries.size(), -1);
    number[empty] = empty;
    for (int& s : sets) {
        int& n = number[static_cast<std::size_t>(s)];
        if (n < 0) {
            const Entry& e = entries[static_cast<std::size_t>(s)];
            n = kept.store(data_of(e), e.count);
        }
        s = n;
    }
    return kept;
}

}  // namespace grelk
