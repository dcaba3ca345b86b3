// literal_pack.h: the placement rules of table packing read literally, as a second method that
// the tests hold the packing against.
#pragma once

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "output/compact.h"

namespace grelk::test {

// The placement rules read literally: candidates one by one from lowzero, keys in vector
// order, and a table that grows by 200 cells whenever a tested cell lies past it.
inline PackedTable literal_pack(const Vectors& vectors, const std::vector<int>& order,
                                int first_column) {
    PackedTable p;
    p.base.assign(vectors.vectors.size(), 0);
    int maxtable = 1000;
    p.table.assign(maxtable, 0);
    p.check.assign(maxtable, -1);
    std::set<int> used;
    int lowzero = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vector& v = vectors.vectors[order[i]];
        const std::span<const int> froms = vectors.keys(order[i]);
        const std::span<const int> tos = vectors.values(order[i]);
        int base = 0;
        bool matched = false;
        for (int j = static_cast<int>(i) - 1; order[i] < first_column && j >= 0; --j) {
            const Vector& w = vectors.vectors[order[j]];
            if (w.width != v.width || w.tally != v.tally) break;
            if (std::ranges::equal(vectors.keys(order[j]), froms) &&
                std::ranges::equal(vectors.values(order[j]), tos)) {
                base = p.base[order[j]];
                matched = true;
                break;
            }
        }
        if (!matched) {
            const int low = *std::min_element(froms.begin(), froms.end());
            for (int j = lowzero - low;; ++j) {
                if (j == 0) continue;
                bool ok = true;
                for (int k : froms) {
                    const int cell = j + k;
                    if (cell >= maxtable) {
                        while (maxtable <= cell) maxtable += 200;
                        p.table.resize(maxtable, 0);
                        p.check.resize(maxtable, -1);
                    }
                    if (p.check[cell] != -1) {
                        ok = false;
                        break;
                    }
                }
                if (!ok || used.count(j) != 0) continue;
                for (int n = 0; n < v.tally; ++n) {
                    p.table[j + froms[n]] = tos[n];
                    p.check[j + froms[n]] = froms[n];
                    p.high = std::max(p.high, j + froms[n]);
                }
                while (lowzero < maxtable && p.check[lowzero] != -1) ++lowzero;
                base = j;
                break;
            }
        }
        used.insert(base);
        p.base[order[i]] = base;
    }
    return p;
}

}  // namespace grelk::test
