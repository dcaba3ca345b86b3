%token <sval> WORD "word"
%token END 0 "end of input"
%define parse.error verbose
%%
list : %empty | list WORD ';' ;
%%
String in;
int at;
int yylex() {
  while (at < in.length() && in.charAt(at) == ' ') at++;
  if (at == in.length()) return END;
  char c = in.charAt(at);
  if (c == '?') { at++; return YYUNDEF; }
  if (Character.isLowerCase(c)) {
    int start = at;
    while (at < in.length() && Character.isLowerCase(in.charAt(at))) at++;
    yylval = new ParserVal(in.substring(start, at));
    return WORD;
  }
  at++;
  return c;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  for (String a : args) {
    Parser p = new Parser();
    p.in = a;
    System.out.println(a + ": " + p.yyparse());
  }
}
