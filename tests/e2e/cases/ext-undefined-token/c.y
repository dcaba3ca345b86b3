/* The grammar of input.y with a C parser. */
%define parse.error verbose
%token HIGH 255
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s);
%}
%%
list : %empty
     | list item
     ;
item : 'a' ';'     { puts("item"); }
     | error ';'   { puts("recovered"); }
     ;
%%
static int codes[6];
static int next;

int yylex(void)
{
    return next < 6 ? codes[next++] : 0;
}

void yyerror(const char *s)
{
    puts(s);
}

int main(void)
{
    const int code[2] = {YYUNDEF, YYERRCODE};
    int i, status;
    for (i = 0; i < 2; ++i)
    {
        codes[0] = codes[4] = 'a';
        codes[1] = codes[3] = codes[5] = ';';
        codes[2] = code[i];
        next = 0;
        status = yyparse();
        printf("code %d: yyparse %d\n", code[i], status);
    }
    return 0;
}
