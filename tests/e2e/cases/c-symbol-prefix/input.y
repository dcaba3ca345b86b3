/* -p calc_ renames the parser's external names in both files of -r and in the header; the
 * grammar's own code keeps writing yylex, yylval and yyparse. */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s);
%}
%token NUM
%%
s : NUM NUM  { printf("%d %d\n", $1, $2); }
  ;
%%
static int count;
int yylex(void)
{
    yylval = ++count;
    return count <= 2 ? NUM : 0;
}
void yyerror(const char *s) { printf("%s\n", s); }
int main(void) { return yyparse(); }
