/* No %union and no tags: the value type is int unless the program declares its own, as a
   macro or as a typedef with YYSTYPE_IS_DECLARED; the prologue includes the header. */
%{
#include <stdio.h>
#if defined(OWN_MACRO)
#define YYSTYPE double
#elif defined(OWN_TYPEDEF)
typedef double YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
#include "y.tab.h"
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token ITEM
%%
top : list           { printf("%g items in %s\n", (double) $1,
                              sizeof yylval == sizeof(int) ? "an int" : "a double"); }
    ;
list : /* empty */   { $$ = 0; }
     | list ITEM     { $$ = $1 + 1; }
     ;
%%
static int left = 3;
int yylex(void) { return left-- > 0 ? ITEM : 0; }
int main(void) { return yyparse(); }
