/* -Jnorun and -Jnoconstruct leave out run() and both constructors; the class brings its own. */
%token NUM
%%
sum : NUM          { $$ = $1; }
    | sum '+' NUM  { $$ = new ParserVal($1.ival + $3.ival); }
    ;
%%
String text;
int pos = 0;

Parser(String text) {
  this.text = text;
}

int yylex() {
  if (pos >= text.length())
    return 0;
  char c = text.charAt(pos++);
  if (Character.isDigit(c)) {
    yylval = new ParserVal(c - '0');
    return NUM;
  }
  return c;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  Parser p = new Parser("1+2+3+4");
  System.out.println("yyparse: " + p.yyparse() + ", sum " + p.yyval.ival);
  System.out.println("constructors: " + Parser.class.getDeclaredConstructors().length);
  try {
    Parser.class.getDeclaredMethod("run");
    System.out.println("run: present");
  } catch (NoSuchMethodException e) {
    System.out.println("run: absent");
  }
}
