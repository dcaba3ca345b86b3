/* A calculator over integers in the value-class form, with error recovery. */
%token <ival> NUM
%type <ival> expr
%left '+' '-'
%left '*' '/'
%right UMINUS
%%
input : /* empty */
      | input line
      ;
line  : '\n'
      | expr '\n'      { System.out.println("= " + $1); }
      | error '\n'     { System.out.println("skipped a line"); }
      ;
expr  : NUM
      | expr '+' expr  { $$ = $1 + $3; }
      | expr '-' expr  { $$ = $1 - $3; }
      | expr '*' expr  { $$ = $1 * $3; }
      | expr '/' expr  { $$ = $3 == 0 ? 0 : $1 / $3; }
      | '-' expr %prec UMINUS { $$ = -$2; }
      | '(' expr ')'   { $$ = $2; }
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
    int v = 0;
    while (Character.isDigit(last)) {
      v = v * 10 + (last - '0');
      last = next();
    }
    yylval = new ParserVal(v);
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
