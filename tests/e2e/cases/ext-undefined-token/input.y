/* The largest token is 255, so the error token's code 256 is above it too, and the tables hold
 * that code as the key of the error token's actions. The lexer returns each code of its list:
 * YYUNDEF is no token and the message names it "invalid token"; the error token's code is a
 * lexer that has reported an error itself, and recovery starts at once without a message, as
 * in the C parser, never with a shift of the error token it returned. */
%define parse.error verbose
%token HIGH 255
%%
list : %empty
     | list item
     ;
item : 'a' ';'     { System.out.println("item"); }
     | error ';'   { System.out.println("recovered"); }
     ;
%%
int[] codes;
int next;

int yylex() {
  return next < codes.length ? codes[next++] : 0;
}

void yyerror(String s) {
  System.out.println(s);
}

public static void main(String[] args) {
  for (int code : new int[] {YYUNDEF, YYERRCODE}) {
    Parser p = new Parser();
    p.codes = new int[] {'a', ';', code, ';', 'a', ';'};
    System.out.println("code " + code + ": yyparse " + p.yyparse());
  }
}
