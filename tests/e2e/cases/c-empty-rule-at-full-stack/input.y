/* An empty rule reduced while the stacks are full: the value copy before its action must stay
 * inside the value stack, when they cannot grow and when they can. */
%token A
%%
s : A s    { $$ = $2 + 1; }
  | e      { $$ = $1; }
  ;
e : /* empty */ { $$ = 10; }
  ;
%%
#include <stdio.h>

static int count;
int yyparse(void);

int yylex(void)
{
    return count-- > 0 ? A : 0;
}

void yyerror(const char *s)
{
    printf("error: %s\n", s);
}

int main(int argc, char **argv)
{
    count = argc > 1 ? argv[1][0] - '0' : 0;
    printf("yyparse %d", yyparse());
    printf(", value %d\n", yyval);
    return 0;
}
