/* yyrecovering() is true from a syntax error until three tokens are shifted (the error token
 * is not one of them) or an action clears yyerrflag, false otherwise; the same input as the C
 * calculator of the compiler matrix gives the same answers. */
%token NUM RESET
%left '+'
%%
input : /* empty */
      | input stmt
      ;
stmt  : expr ';'      { System.out.println("value " + $1.ival + ", recovering " + yyrecovering()); }
      | error ';'     { System.out.println("skipped, recovering " + yyrecovering()); }
      | error RESET   { boolean before = yyrecovering();
                        yyerrflag = 0;
                        System.out.println("reset, recovering " + before + ", then " + yyrecovering()); }
      ;
expr  : NUM           { $$ = $1; System.out.println("number " + $1.ival + ", recovering " + yyrecovering()); }
      | expr '+' expr { $$ = new ParserVal($1.ival + $3.ival); }
      ;
%%
String input = "1 + 2 ; 1 + ; 2 ; 3 ; ) ) R 4 ;";
int at = 0;

int yylex() {
  while (at < input.length() && input.charAt(at) == ' ')
    at++;
  if (at == input.length())
    return 0;
  char c = input.charAt(at++);
  if (Character.isDigit(c)) {
    yylval = new ParserVal(c - '0');
    return NUM;
  }
  return c == 'R' ? RESET : c;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  Parser p = new Parser();
  System.out.println("yyparse " + p.yyparse() + ", errors " + p.yynerrs);
}
