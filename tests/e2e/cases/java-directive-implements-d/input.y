/* -J -d on the command line, an interface from a directive: the class implements it and the
 * token interface, so the token names of the actions resolve. */
%Jimplements Runnable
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
    yylval = new ParserVal(c - '0');
    return NUM;
  } catch (java.io.IOException e) {
    return 0;
  }
}

void yyerror(String s) {
  System.out.println(s);
}

public static void main(String[] args) throws InterruptedException {
  Thread t = new Thread(new Parser());
  t.start();
  t.join();
}
