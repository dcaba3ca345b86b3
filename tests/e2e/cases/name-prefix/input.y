/* %name-prefix renames the parser's functions and variables as -p does; the types and the
 * special tokens keep their names. */
%name-prefix "np_"
%union { int n; }
%token <n> DIGIT
%type <n> digits
%code {
#include <stdio.h>
int np_lex(void);
void np_error(const char *msg);
}
%%
number : digits      { printf("%d\n", $1); } ;
digits : DIGIT | digits DIGIT { $$ = $1 * 10 + $2; } ;
%%
static const char *text = "4711";
int np_lex(void)
{
    YYSTYPE value;
    if (*text == 0)
        return YYEOF;
    value.n = *text++ - '0';
    np_lval = value;
    return DIGIT;
}
void np_error(const char *msg)
{
    printf("%s\n", msg);
}
int main(void)
{
    return np_parse();
}
