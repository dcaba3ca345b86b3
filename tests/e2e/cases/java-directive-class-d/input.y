/* -J -d on the command line, the class from a directive: the token interface is named after it. */
%Jclass Calc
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
    yylval = new CalcVal(c - '0');
    return NUM;
  } catch (java.io.IOException e) {
    return 0;
  }
}

void yyerror(String s) {
  System.out.println(s);
}

public static void main(String[] args) {
  System.exit(new Calc().yyparse());
}
