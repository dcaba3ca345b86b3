/* Java chosen by directives alone: the class opens with the Java banner and its package line,
 * and with -d the token interface is CalcTokens.java, which the class implements. */
%Jclass Calc
%Jpackage org.calc
%token NUM
%left '+'
%%
line : expr '\n'        { System.out.println("= " + $1.ival); }
     ;
expr : NUM
     | expr '+' expr    { $$ = new CalcVal($1.ival + $3.ival); }
     ;
%%
int yylex() {
  int c;
  try {
    c = System.in.read();
    while (c == ' ')
      c = System.in.read();
  } catch (java.io.IOException e) {
    c = -1;
  }
  if (c < 0)
    return 0;
  if (Character.isDigit(c)) {
    yylval = new CalcVal(c - '0');
    return NUM;
  }
  return c;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  System.out.println("yyparse: " + new Calc().yyparse() + ", NUM " + CalcTokens.NUM);
}
