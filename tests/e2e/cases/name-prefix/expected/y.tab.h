/*
 * Shares token codes and np_lval between np_parse and its lexer.
 */
#ifndef NP_TAB_H
#define NP_TAB_H
#define DIGIT 257
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 258
/* Negative, so it equals none of the codes above. */
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef union { int n; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE np_lval;
extern int np_debug;
int np_parse(void);
#endif
