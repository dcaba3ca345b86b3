/*
 * Shares token codes, the value union, the trace switch and yyparse with code outside the parser.
 */
#ifndef YYTAB_H
#define YYTAB_H
#define NUM 257
#define LE 258
#define GE 259
#define EQ 260
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 261
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef union { int n; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
extern int yydebug;
int yyparse(void);
#endif
