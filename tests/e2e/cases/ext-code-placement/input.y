%code top {
/* top: the first lines of the code file */
#include <stdio.h>
}
%code requires {
/* requires: before the value type, in the code file and the header */
typedef struct point { int x, y; } point;
}
%union { point p; int n; }
%code provides {
/* provides: after the value type and the token numbers, in both */
int parse_points(const char *text, point *last);
}
%code {
/* the code file only */
static const char *in;
static int yylex(void);
static void yyerror(const char *s) { printf("%s\n", s); }
static point last;
}
%code requires {
/* a second requires block, after the first */
enum { ORIGIN = 0 };
}
%token <n> NUM
%type <p> point
%%
list : %empty | list point { last = $2; } ;
point : '(' NUM ',' NUM ')' { $$.x = $2; $$.y = $4; } ;
%%
static int yylex(void)
{
    while (*in == ' ') ++in;
    if (*in == 0) return 0;
    if (*in >= '0' && *in <= '9') { yylval.n = *in++ - '0'; return NUM; }
    return *in++;
}
int parse_points(const char *text, point *p)
{
    int status;
    in = text;
    last.x = last.y = ORIGIN;
    status = yyparse();
    *p = last;
    return status;
}
