/* Java settings given as directives in the grammar: class name, value type, stack size,
 * no run method and a throws clause. */
%Jclass Calc
%Jsemantic=int
%Jstack 20
%Jnorun
%Jthrows java.io.IOException
%token NUM
%left '+'
%%
line : expr '\n'        { System.out.println("= " + $1); }
     ;
expr : NUM
     | expr '+' expr    { $$ = $1 + $3; }
     | '(' expr ')'     { $$ = $2; }
     ;
%%
int yylex() throws java.io.IOException {
  int c = System.in.read();
  while (c == ' ')
    c = System.in.read();
  if (c < 0)
    return 0;
  if (Character.isDigit(c)) {
    yylval = c - '0';
    return NUM;
  }
  return c;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) throws java.io.IOException {
  Calc c = new Calc();
  System.out.println("yyparse: " + c.yyparse() + ", stack " + c.statestk.length);
}
