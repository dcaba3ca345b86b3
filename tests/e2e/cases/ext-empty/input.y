%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%%
list : %empty { printf("empty\n"); }
     | list item
     ;
item : 'a' { printf("a\n"); }
     | 'b' tail
     ;
tail : %empty { printf("nothing\n"); }
     | 'c' { printf("c\n"); }
     ;
%%
static const char *in;
int yylex(void) { return *in ? *in++ : 0; }
int main(int argc, char **argv) { in = argc > 1 ? argv[1] : ""; return yyparse(); }
