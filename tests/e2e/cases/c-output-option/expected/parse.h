/*
 * Shares two token codes and yylval, an int unless YYSTYPE is already a macro.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define A 257
#define B 258
#ifndef YYSTYPE
typedef int YYSTYPE;
#endif
extern YYSTYPE yylval;
#endif
