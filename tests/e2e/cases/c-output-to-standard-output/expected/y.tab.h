/*
 * Shares two token codes and yylval, whose type defaults to int.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define NUMBER 257
#define UMINUS 258
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
#endif
