/* operators of four precedence levels, both associativities, a %prec override */
%token NUM ID
%left '+' '-'
%left '*' '/'
%right '^'
%nonassoc UMINUS
%%
e : e '+' e | e '-' e | e '*' e | e '/' e | e '^' e
  | '-' e %prec UMINUS
  | '(' e ')'
  | NUM | ID
  ;
