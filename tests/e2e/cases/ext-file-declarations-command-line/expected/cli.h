/*
 * Shares token codes and yylval; the parser function itself is not declared.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define NUM 257
#define NEG 258
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 259
#define YYEMPTY (-1)
#ifndef YYSTYPE
typedef int YYSTYPE;
#endif
extern YYSTYPE yylval;
#endif
