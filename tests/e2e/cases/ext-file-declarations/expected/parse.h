/*
 * Shares token codes, yylval, the trace switch yydebug and the yyparse prototype with other
 * sources.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define NUM 257
#define NEG 258
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 259
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
extern int yydebug;
int yyparse(void);
#endif
