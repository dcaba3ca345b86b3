// hash_index.h: an open-addressing index from 64-bit hashes to entry numbers, for callers that
// keep the entries themselves and decide equality. Smaller and faster than a map keyed by the
// entries: no key is copied, and a lookup compares only entries whose hashes agree. IntLists,
// built on it, numbers distinct lists of ints kept in one pool.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace grelk {

class HashIndex {
public:
    HashIndex() : slots(1024, Entry{0, -1}) {}

    // The number of an entry with hash h that `matches` accepts, or -1.
    template <typename Matches>
    int find(uint64_t h, Matches&& matches) const {
        const std::size_t mask = slots.size() - 1;
        const uint32_t check = check_of(h);
        for (std::size_t at = check & mask; slots[at].number >= 0; at = (at + 1) & mask)
            if (slots[at].check == check && matches(slots[at].number)) return slots[at].number;
        return -1;
    }

    void insert(uint64_t h, int number) {
        if (2 * (used + 1) > slots.size()) grow();
        place(check_of(h), number);
        ++used;
    }

private:
    // Only 32 bits of a hash are kept, and they pick the slot too, so that the entries can be
    // placed again when the slots double: a slot is 8 bytes.
    struct Entry {
        uint32_t check;  // check_of the hash
        int number;      // -1: empty
    };
    // The product's high half depends on every bit of the hash.
    static uint32_t check_of(uint64_t h) {
        return static_cast<uint32_t>((h * 0x9E3779B97F4A7C15ull) >> 32);
    }
    void place(uint32_t check, int number) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = check & mask;
        while (slots[at].number >= 0) at = (at + 1) & mask;
        slots[at] = Entry{check, number};
    }
    void grow() {
        std::vector<Entry> old(2 * slots.size(), Entry{0, -1});
        old.swap(slots);
        for (const Entry& e : old)
            if (e.number >= 0) place(e.check, e.number);
    }

    std::vector<Entry> slots;  // a power of two of them, at most half in use
    std::size_t used = 0;
};

// A hash of a list of ints, in order, after `seed`; the last steps mix its bits.
inline uint64_t ints_hash(const int* first, std::size_t count, uint64_t seed = 0) {
    uint64_t h = (seed + count) * 0x9E3779B97F4A7C15ull;
    for (std::size_t k = 0; k < count; ++k)
        h = (h ^ static_cast<uint32_t>(first[k])) * 0x100000001B3ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

// Distinct lists of ints, numbered from 0 in the order they were first added; callers keep
// what they know of each list in arrays indexed by that number.
class IntLists {
public:
    // The number of `list`, or -1 when it was never added.
    int find(std::span<const int> list) const {
        return find(list, ints_hash(list.data(), list.size()));
    }

    // The number of `list`, and whether it was added just now.
    std::pair<int, bool> insert(std::span<const int> list) {
        const uint64_t h = ints_hash(list.data(), list.size());
        const int found = find(list, h);
        if (found >= 0) return {found, false};
        const int number = static_cast<int>(spans.size());
        spans.emplace_back(pool.size(), list.size());
        pool.insert(pool.end(), list.begin(), list.end());
        index.insert(h, number);
        return {number, true};
    }

    // The elements of list `number`, valid until the next insert.
    std::span<const int> operator[](int number) const {
        const auto [first, count] = spans[static_cast<std::size_t>(number)];
        return {pool.data() + first, count};
    }

private:
    int find(std::span<const int> list, uint64_t h) const {
        return index.find(h, [&](int number) {
            const std::span<const int> known = (*this)[number];
            return std::equal(known.begin(), known.end(), list.begin(), list.end());
        });
    }

    std::vector<int> pool;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // per list: first, count in pool
    HashIndex index;                                         // into spans, by ints_hash
};

}  // namespace grelk
