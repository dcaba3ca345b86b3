// wide_records.h: the wide form of the C tables, for grammars with a number past 16 bits:
// when it applies, and its records, read from the arrays of the parser model.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "output/model.h"

namespace grelk {

// Whether the C parser takes the wide form of note [wide tables]: some array holds a number
// past 16 bits. Every other grammar keeps the classic arrays, byte for byte.
bool wide_c_tables(const ParserArrays& arrays);

// The fields of the three kinds of record, in their order; see note [wide tables].
using ReductionRecord = std::array<int, 5>;  // len, lhs, gindex, dgoto, action
using IndexRecord = std::array<int, 2>;      // sindex, rindex
using CellRecord = std::array<int, 2>;       // check, table

// The record of table rule `rule`; `action_numbers` as in ParserModel.
ReductionRecord reduction_record(const ParserArrays& arrays, const std::vector<int>& action_numbers,
                                 std::size_t rule);
IndexRecord index_record(const ParserArrays& arrays, std::size_t state);
CellRecord cell_record(const ParserArrays& arrays, std::size_t cell);

}  // namespace grelk
