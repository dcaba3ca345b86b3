%{
#include <stdio.h>
#include <string.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { const char *s; }
%token <s> WORD "word"
%token END 0 "end of input"
%define parse.error verbose
%%
list : %empty | list WORD ';' ;
%%
static const char *in;
int yylex(void)
{
    while (*in == ' ') ++in;
    if (*in == 0) return END;
    if (*in == '?') { ++in; return YYUNDEF; }
    if (*in >= 'a' && *in <= 'z') {
        yylval.s = in;
        while (*in >= 'a' && *in <= 'z') ++in;
        return WORD;
    }
    return *in++;
}
int main(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; ++i) {
        in = argv[i];
        printf("%s: %d\n", argv[i], yyparse());
    }
    return 0;
}
