/* Package and class from directives with -d: the directive's class wins over the command line's,
 * and the class, its value class and its token interface are all in the package. */
%Jpackage org.calc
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
