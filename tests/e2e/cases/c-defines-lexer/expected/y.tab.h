/*
 * Shares the token codes and the int-or-string value type with a separately compiled lexer.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define NUMBER 257
#define WORD 258
/* A lower-case macro: after this include the identifier end is replaced by 259 everywhere. */
#define end 259
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef union { int number; const char *word; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
#endif
