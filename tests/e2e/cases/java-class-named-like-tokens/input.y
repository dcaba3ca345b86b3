/* A class named like the token interface of another: its own interface is ParserTokensTokens. */
%Jclass ParserTokens
%token NUM
%%
list : /* empty */
     | list NUM      { System.out.println("token " + NUM + " value " + $2.ival); }
     ;
%%
int yylex() {
  try {
    int c = System.in.read();
    while (c == ' ' || c == '\n')
      c = System.in.read();
    if (c < 0)
      return 0;
    yylval = new ParserTokensVal(c - '0');
    return NUM;
  } catch (java.io.IOException e) {
    return 0;
  }
}

void yyerror(String s) {
  System.out.println(s);
}

public static void main(String[] args) {
  System.exit(new ParserTokens().yyparse());
}
