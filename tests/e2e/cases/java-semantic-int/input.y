/* The values are plain ints: -Jsemantic=int, untyped value references. */
%token NUM
%left '+' '-'
%left '*'
%%
input : /* empty */
      | input expr '\n'  { System.out.println("= " + $2); }
      ;
expr  : NUM
      | expr '+' expr    { $$ = $1 + $3; }
      | expr '-' expr    { $$ = $1 - $3; }
      | expr '*' expr    { $$ = $1 * $3; }
      | '(' expr ')'     { $$ = $2; }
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
  if (Character.isDigit(last)) {
    yylval = 0;
    while (Character.isDigit(last)) {
      yylval = yylval * 10 + (last - '0');
      last = next();
    }
    return NUM;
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
