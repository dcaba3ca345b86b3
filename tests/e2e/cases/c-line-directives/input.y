%{
/* a type of its own for yyerrflag, which the skeleton declares again as an int */
double yyerrflag;
int yylex(void);
void yyerror(const char *s);
%}
%token X
%%
s : X
    {
        $$ = undeclared_in_action;
    }
  ;
%%
int yylex(void) { return 0; }
void yyerror(const char *s) { (void)s; }
int main(void) { return undeclared_in_trailer; }
