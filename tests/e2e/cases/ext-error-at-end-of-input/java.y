%token <ival> NUM
%type <ival> e
%destructor { System.out.println("discard " + $$); } <ival>
%%
input : %empty | input e ';' { System.out.println("value " + $2); } ;
e : NUM | error YYEOF { $$ = 0; } ;
%%
String in;
int at;
int yylex() {
  while (at < in.length() && in.charAt(at) == ' ') at++;
  if (at == in.length()) return 0;
  char c = in.charAt(at);
  if (!Character.isDigit(c)) { at++; return c; }
  int n = 0;
  while (at < in.length() && Character.isDigit(in.charAt(at))) n = 10 * n + in.charAt(at++) - '0';
  yylval = new ParserVal(n);
  return NUM;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  for (String a : args) {
    Parser p = new Parser();
    p.in = a;
    System.out.println(a + ": " + p.yyparse());
  }
}
