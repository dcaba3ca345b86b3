/*
 * Shares the predefined token codes and yylval, an int by default.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 121
#define YYEMPTY (-1)
#ifndef YYSTYPE
typedef int YYSTYPE;
#endif
extern YYSTYPE yylval;
#endif
