/* Arithmetic without a single precedence declaration: every binary operator conflicts with
 * every other, and so does the negation, whose %prec names a token nobody declared. */
%token NUM
%%
expr : expr '+' expr
     | expr '-' expr
     | expr '*' expr
     | '-' expr %prec NEG
     | '(' expr ')'
     | NUM
     ;
