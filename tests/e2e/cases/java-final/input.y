/* -Jfinal makes the generated value class final. */
%token NUM
%%
one : NUM  { System.out.println("value " + $1.ival); }
    ;
%%
boolean done = false;

int yylex() {
  if (done)
    return 0;
  done = true;
  yylval = new ParserVal(42);
  return NUM;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  System.out.println("yyparse: " + new Parser().yyparse());
  int m = ParserVal.class.getModifiers();
  System.out.println("ParserVal final: " + java.lang.reflect.Modifier.isFinal(m));
}
