/* a dangling else settled by precedence, and a non-associative comparison */
%token NUM ID
%nonassoc LOW
%nonassoc ':'
%nonassoc '<'
%%
s : '?' c s %prec LOW
  | '?' c s ':' s
  | NUM
  ;
c : c '<' c
  | ID
  ;
