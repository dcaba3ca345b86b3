/* -Jextends= and -Jimplements= with -d: the token constants live in ParserTokens, which the
 * class implements after Runnable; yyerror comes from the superclass. */
%token NUM NAME
%%
pairs : pair
      | pairs pair
      ;
pair  : NAME '=' NUM   { System.out.println("pair " + $1.sval + " " + $3.ival); }
      | error ';'
      ;
%%
String text;
int pos = 0;

int yylex() {
  while (pos < text.length() && text.charAt(pos) == ' ')
    pos++;
  if (pos >= text.length())
    return 0;
  char c = text.charAt(pos++);
  if (Character.isDigit(c)) {
    yylval = new ParserVal(c - '0');
    return NUM;
  }
  if (Character.isLetter(c)) {
    yylval = new ParserVal(String.valueOf(c));
    return NAME;
  }
  return c;
}

public static void main(String[] args) {
  Parser p = new Parser();
  p.text = "a = 1 b = 2 c c ; d = 4";
  Runnable r = p;
  r.run();
  ParserTokens t = p;
  System.out.println("errors " + p.errors + ", NUM " + ParserTokens.NUM + ", NAME " + NAME);
  System.out.println("superclass " + Parser.class.getSuperclass().getName());
}
