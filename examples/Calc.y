/* Calc.y: a desk calculator as a Java parser class.
 *
 *     grelk -J Calc.y && javac Calc.java CalcVal.java && echo '1 + 2 * 3' | java Calc
 *
 * One expression per line; a line with a syntax error is reported and skipped.
 */
%{
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.Reader;
%}
%Jclass Calc
%token <dval> NUM
%type <dval> expr
%left '+' '-'
%left '*' '/'
%right UMINUS
%%
input : /* empty */
      | input line
      ;

line  : '\n'
      | expr '\n'        { System.out.println(show($1)); }
      | error '\n'       { System.out.println("skipped"); }
      ;

expr  : NUM
      | expr '+' expr    { $$ = $1 + $3; }
      | expr '-' expr    { $$ = $1 - $3; }
      | expr '*' expr    { $$ = $1 * $3; }
      | expr '/' expr    { $$ = $1 / $3; }
      | '-' expr %prec UMINUS { $$ = -$2; }
      | '(' expr ')'     { $$ = $2; }
      ;
%%
private Reader in = new BufferedReader(new InputStreamReader(System.in));
private int last = ' ';  // the character after the last token, or -1 at the end

private int next() {
  try {
    return in.read();
  } catch (IOException e) {
    return -1;
  }
}

int yylex() {
  while (last == ' ' || last == '\t' || last == '\r')
    last = next();
  if (last < 0)
    return 0;
  if (Character.isDigit(last) || last == '.') {
    StringBuilder text = new StringBuilder();
    while (Character.isDigit(last) || last == '.') {
      text.append((char) last);
      last = next();
    }
    try {
      yylval = new CalcVal(Double.parseDouble(text.toString()));
    } catch (NumberFormatException e) {
      yylval = new CalcVal(Double.NaN);
    }
    return NUM;
  }
  int c = last;
  last = next();
  return c;
}

void yyerror(String message) {
  System.out.println("error: " + message);
}

// Whole numbers print without a fraction.
static String show(double v) {
  if (v == Math.rint(v) && Math.abs(v) < 1e15)
    return Long.toString((long) v);
  return Double.toString(v);
}

public static void main(String[] args) {
  System.exit(new Calc().yyparse());
}
