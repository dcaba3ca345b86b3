/*
 * Shares the WORD code and yylval with a lexer compiled on its own.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define WORD 257
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
#endif
