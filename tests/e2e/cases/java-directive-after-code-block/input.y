/* A code block before the directive that chooses Java: its line directive becomes a Java
 * comment like every later one. */
%{
import java.util.ArrayList;
%}
%Jclass Calc
%token NUM
%%
list : /* empty */
     | list NUM      { seen.add($2.ival); System.out.println("seen " + seen); }
     ;
%%
ArrayList<Integer> seen = new ArrayList<Integer>();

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
