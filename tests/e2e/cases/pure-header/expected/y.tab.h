/*
 * Gives a parser and its lexer one set of token codes, value and location types and prototypes.
 * The caller passes yyparse its own struct sum, while yylex fills a value and a location through
 * pointers.
 */
#ifndef YYTAB_H
#define YYTAB_H
#ifndef YYTAB_H_REQUIRES
#define YYTAB_H_REQUIRES
#line 7 "input.y"
struct sum { long total; int words; };
#line 8 "y.tab.h"
#endif
#define NUMBER 257
#define WORD 258
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 259
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
/* Only the member matching the token holds meaning: number for NUMBER, word for WORD. */
typedef union { long number; const char *word; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
#if !defined(YYLTYPE) && !defined(YYLTYPE_IS_DECLARED)
typedef struct YYLTYPE YYLTYPE;
struct YYLTYPE
{
    int first_line;
    int first_column;
    int last_line;
    int last_column;
};
#define YYLTYPE_IS_TRIVIAL 1
#define YYLTYPE_IS_DECLARED 1
#endif
extern int yydebug;
int yyparse(struct sum *sum);
#ifndef YYTAB_H_PROVIDES
#define YYTAB_H_PROVIDES
#line 20 "input.y"
/* what the lexer of another file needs besides the types */
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp);
#line 39 "y.tab.h"
#endif
#endif
