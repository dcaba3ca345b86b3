%token WORD
%destructor { System.out.println("free " + $$); } WORD item
%%
list : %empty | list item ';' { System.out.println("item " + $2); } | list error ';' ;
item : WORD | WORD WORD { System.out.println("join " + $1 + " " + $2); $$ = $1; } ;
%%
String in;
int at;
int yylex() {
  while (at < in.length() && in.charAt(at) == ' ') at++;
  if (at == in.length()) return 0;
  int start = at;
  while (at < in.length() && Character.isLowerCase(in.charAt(at))) at++;
  if (at == start) { yylval = null; return in.charAt(at++); }
  yylval = in.substring(start, at);
  return WORD;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  for (String a : args) {
    Parser p = new Parser();
    p.in = a;
    System.out.println(a + ": " + p.yyparse());
  }
}
