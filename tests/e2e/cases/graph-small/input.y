/* A small automaton for -g: '+' is resolved by its precedence, '*' is not and conflicts. */
%token NUM
%left '+'
%%
expr : expr '+' expr
     | expr '*' expr
     | '(' expr ')'
     | NUM
     ;
