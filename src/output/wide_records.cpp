// wide_records.cpp: the choice of the wide C form and the fields of its records.
//
// note [wide tables]
//
// A C parser whose numbers all fit 16 bits keeps the classic arrays, one per quantity. Past
// that the tables are large (2.7 MB at 30,000 rules against 0.15 MB at 3,000), the cache no
// longer holds them, and each of the arrays a step reads is a miss of its own. The wide form
// lays out together what one step reads:
// - yyreductions, by table rule: the length, the left side, the goto row (yygindex) and the
//   default goto (yydgoto) of the left side, and the number of the rule's action. A reduction
//   reads one record instead of four arrays, and the goto no longer waits for the left side.
//   The action switch runs on the action number, 1 up in rule order, so that its cases are
//   dense and the compiler makes one jump of it, not a search over thousands of rule numbers;
// - yyindex, by state: the shift row and the reduce row (yysindex, yyrindex);
// - yycells, by cell: the check and the entry (yycheck, yytable).
// yydefred stays an array of its own: every step reads it, and alone it is the smallest.
// The numbers are those of the classic arrays; each field has the type its array would have.
// On the benchmark grammar of 30,000 rules the parser runs 15 % faster for it (see
// bench/RESULTS.md); most of that is the dense action switch and the goto read with the rule:
// records alone change little, since the loads of one step that do not wait on each other
// already overlap.

#include "output/wide_records.h"

#include <cassert>

#include "output/elements.h"

namespace grelk {

bool wide_c_tables(const ParserArrays& a) {
    for (const std::span<const int> array :
         {std::span<const int>(a.yylhs), std::span<const int>(a.yylen),
          std::span<const int>(a.yydefred), a.yydgoto, a.yysindex, a.yyrindex, a.yygindex,
          a.yytable, a.yycheck})
        if (!fits_short(array)) return true;
    return !fits_short(a.nstates - 1);
}

ReductionRecord reduction_record(const ParserArrays& a, const std::vector<int>& action_numbers,
                                 std::size_t rule) {
    assert(action_numbers.size() == a.yylen.size());
    // The accept rule is never reduced; its left side has no goto row.
    const int lhs = a.yylhs[rule];
    if (lhs < 0 || static_cast<std::size_t>(lhs) >= a.yygindex.size())
        return {a.yylen[rule], lhs, 0, 0, action_numbers[rule]};
    const auto column = static_cast<std::size_t>(lhs);
    return {a.yylen[rule], lhs, a.yygindex[column], a.yydgoto[column], action_numbers[rule]};
}

IndexRecord index_record(const ParserArrays& a, std::size_t state) {
    return {a.yysindex[state], a.yyrindex[state]};
}

CellRecord cell_record(const ParserArrays& a, std::size_t cell) {
    return {a.yycheck[cell], a.yytable[cell]};
}

}  // namespace grelk
