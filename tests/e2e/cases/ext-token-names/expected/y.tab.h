/*
 * Shares token codes, yylval and yyparse; END is 0, the same code as YYEOF.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define END 0
#define WORD 257
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 258
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
extern int yydebug;
int yyparse(void);
#endif
