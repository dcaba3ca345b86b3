/* -Jthrows= puts a throws clause on yyparse, so the scanner may throw a checked exception.
 * The run method calls yyparse without catching, so it goes with -Jnorun. */
%token NUM
%%
nums : /* empty */
     | nums NUM   { System.out.println("num " + $2.ival); }
     ;
%%
int yylex() throws java.io.IOException {
  int c = System.in.read();
  while (c == ' ' || c == '\n')
    c = System.in.read();
  if (c < 0)
    return 0;
  if (c == 'x')
    throw new java.io.IOException("unreadable input");
  yylval = new ParserVal(c - '0');
  return NUM;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  try {
    System.out.println("yyparse: " + new Parser().yyparse());
  } catch (java.io.IOException e) {
    System.out.println("caught: " + e.getMessage());
  }
}
