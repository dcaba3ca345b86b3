/* With -Jnodebug the driver's trace statements are comments: a parser built with debugging
 * switched on prints nothing but its own output. */
%token NUM
%%
list : NUM            { System.out.println("first " + $1.ival); }
     | list ',' NUM   { System.out.println("next " + $3.ival); }
     ;
%%
String text = "1,2,3";
int pos = 0;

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
  System.out.println("yyparse: " + new Parser(true).yyparse());
}
