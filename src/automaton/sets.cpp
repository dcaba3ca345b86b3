// sets.cpp: families of shared sets; see notes [set forms] and [shared sets].

#include "automaton/sets.h"

#include <algorithm>
#include <cassert>

namespace grelk {

namespace {

uint32_t hash_of(std::span<const uint32_t> form, int count) {
    uint64_t h = static_cast<uint64_t>(count) * 0x9E3779B97F4A7C15ull;
    for (const uint32_t x : form) h = (h ^ x) * 0x100000001B3ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

std::size_t slot_of(uint64_t h, std::size_t nslots) {
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29)) & (nslots - 1);
}

}  // namespace

SharedSets::SharedSets(int n) : words(std::max(1, (n + 31) / 32)), slots(16, -1) { store({}, 0); }

int SharedSets::store(std::span<const uint32_t> form, int count) {
    const uint32_t h = hash_of(form, count);
    std::size_t at = slot_of(h, slots.size());
    for (; slots[at] >= 0; at = (at + 1) & (slots.size() - 1)) {
        const Entry& e = entries[static_cast<std::size_t>(slots[at])];
        if (e.hash == h && e.count == count && std::ranges::equal(data_of(e), form))
            return slots[at];
    }
    const int s = size();
    entries.push_back({data.size(), count, h});
    data.insert(data.end(), form.begin(), form.end());
    slots[at] = s;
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
    const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    if (const int known = remembered(key); known >= 0) return known;
    const Entry& ea = entries[static_cast<std::size_t>(a)];
    const Entry& eb = entries[static_cast<std::size_t>(b)];
    const int result = ea.count + eb.count <= words ? unite_lists(a, b) : unite_rows(a, b);
    remember(key, result);
    return result;
}

// Both sets are lists, and so is their union.
int SharedSets::unite_lists(int a, int b) {
    const std::span<const uint32_t> x = data_of(entries[static_cast<std::size_t>(a)]);
    const std::span<const uint32_t> y = data_of(entries[static_cast<std::size_t>(b)]);
    scratch.clear();
    bool from_a = false;  // a member of a that b lacks
    bool from_b = false;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < x.size() && j < y.size()) {
        if (x[i] < y[j]) {
            scratch.push_back(x[i++]);
            from_a = true;
        } else if (y[j] < x[i]) {
            scratch.push_back(y[j++]);
            from_b = true;
        } else {
            scratch.push_back(x[i++]);
            ++j;
        }
    }
    from_a = from_a || i < x.size();
    from_b = from_b || j < y.size();
    if (!from_b) return a;
    if (!from_a) return b;
    scratch.insert(scratch.end(), x.begin() + static_cast<std::ptrdiff_t>(i), x.end());
    scratch.insert(scratch.end(), y.begin() + static_cast<std::ptrdiff_t>(j), y.end());
    return store(scratch, static_cast<int>(scratch.size()));
}

// The union may be a bit row: both sets are read as bit rows and united word by word.
int SharedSets::unite_rows(int a, int b) {
    const auto row = [&](int s, std::vector<uint32_t>& out) {
        const Entry& e = entries[static_cast<std::size_t>(s)];
        if (dense(e)) {
            out.assign(data_of(e).begin(), data_of(e).end());
            return;
        }
        out.assign(static_cast<std::size_t>(words), 0);
        for (const uint32_t m : data_of(e)) out[m >> 5] |= 1u << (m & 31);
    };
    std::vector<uint32_t>& y = other;
    row(a, scratch);
    row(b, y);
    bool from_a = false;
    bool from_b = false;
    int count = 0;
    for (int w = 0; w < words; ++w) {
        from_a = from_a || (scratch[w] & ~y[w]) != 0;
        from_b = from_b || (y[w] & ~scratch[w]) != 0;
        scratch[w] |= y[w];
        count += __builtin_popcount(scratch[w]);
    }
    if (!from_b) return a;
    if (!from_a) return b;
    if (count > words) return store(scratch, count);
    y.clear();
    for (int w = 0; w < words; ++w) {
        for (uint32_t word = scratch[w]; word != 0; word &= word - 1)
            y.push_back(static_cast<uint32_t>(w * 32 + __builtin_ctz(word)));
    }
    return store(y, count);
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

int SharedSets::first_member(int s) const {
    const Entry& e = entries[static_cast<std::size_t>(s)];
    assert(e.count > 0);
    const std::span<const uint32_t> form = data_of(e);
    if (!dense(e)) return static_cast<int>(form[0]);
    int w = 0;
    while (form[w] == 0) ++w;
    return w * 32 + __builtin_ctz(form[w]);
}

SharedSets SharedSets::only(std::vector<int>& sets) const {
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
