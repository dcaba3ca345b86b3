#ifndef YYTAB_H
#define YYTAB_H
#ifndef YYTAB_H_REQUIRES
#define YYTAB_H_REQUIRES
#line 6 "input.y"
/* requires: before the value type, in the code file and the header */
typedef struct point { int x, y; } point;
#line 9 "y.tab.h"
#line 22 "input.y"
/* a second requires block, after the first */
enum { ORIGIN = 0 };
#line 13 "y.tab.h"
#endif
#define NUM 257
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 258
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef union { point p; int n; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
extern YYSTYPE yylval;
extern int yydebug;
int yyparse(void);
#ifndef YYTAB_H_PROVIDES
#define YYTAB_H_PROVIDES
#line 11 "input.y"
/* provides: after the value type and the token numbers, in both */
int parse_points(const char *text, point *last);
#line 32 "y.tab.h"
#endif
#endif
