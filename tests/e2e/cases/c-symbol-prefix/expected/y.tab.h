/*
 * Shares the NUM code and the value variable under its prefixed name, calc_lval.
 */
#ifndef CALC_TAB_H
#define CALC_TAB_H
#define NUM 257
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE calc_lval;
#endif
