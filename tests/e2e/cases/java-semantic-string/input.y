/* The values are Strings: -Jsemantic=String. A list of words is read back in reverse. */
%token WORD
%%
input : /* empty */
      | input words '\n'  { System.out.println("[" + $2 + "]"); }
      ;
words : WORD
      | words WORD        { $$ = $2 + " " + $1; }
      ;
%%
int last = ' ';

int next() {
  try {
    return System.in.read();
  } catch (java.io.IOException e) {
    return -1;
  }
}

int yylex() {
  while (last == ' ')
    last = next();
  if (last < 0)
    return 0;
  if (Character.isLetter(last)) {
    StringBuilder w = new StringBuilder();
    while (Character.isLetter(last)) {
      w.append((char) last);
      last = next();
    }
    yylval = w.toString();
    return WORD;
  }
  int c = last;
  last = next();
  return c;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  System.out.println("yyparse: " + new Parser().yyparse());
}
