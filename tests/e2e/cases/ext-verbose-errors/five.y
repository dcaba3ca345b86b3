%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token NUM "number"
%token BELL "bell\a"
%error-verbose
%%
e : NUM | BELL | '(' e ')' | '-' e | '!' e | '~' e | '+' e ;
%%
static const char *in;
int yylex(void) { while (*in == ' ') ++in; if (*in == 0) return 0; if (*in == '1') { ++in; return NUM; } if (*in == 'b') { ++in; return BELL; } return *in++; }
int main(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; ++i) {
        in = argv[i];
        printf("%s: %d\n", argv[i], yyparse());
    }
    return 0;
}
