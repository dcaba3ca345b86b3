%{
#include "words.h"
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { char *s; }
%token <s> WORD
%type <s> start items item
%destructor { printf("free %s\n", $$); free($$); } <s>
%printer { fprintf(yyo, "'%s'", $$); } WORD
%%
start : WORD items { printf("start %s\n", $1); free($1); $$ = $2; } ;
items : item | item items { printf("join %s %s\n", $1, $2); free($2); $$ = $1; } ;
item  : WORD { if (strcmp($1, "stop") == 0) { free($1); YYABORT; } $$ = $1; }
      | WORD '!' { printf("accept %s\n", $1); free($1); YYACCEPT; }
      ;
%%
int yylex(void)
{
    size_t n = 0;
    while (*in == ' ') ++in;
    if (*in == 0) return 0;
    while (in[n] >= 'a' && in[n] <= 'z') ++n;
    if (n == 0) return *in++;
    yylval.s = word(in, n);
    in += n;
    return WORD;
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
