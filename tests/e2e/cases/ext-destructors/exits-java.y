%token <sval> WORD '!'
%type <sval> start items item
%destructor { System.out.println("free " + $$); } <sval>
%printer { yyo.print("'" + $$ + "'"); } WORD
%%
start : WORD items { System.out.println("start " + $1); $$ = $2; } ;
items : item | item items { System.out.println("join " + $1 + " " + $2); $$ = $1; } ;
item  : WORD ;
%%
String in;
int at;
int yylex() {
  while (at < in.length() && in.charAt(at) == ' ') at++;
  if (at == in.length()) return 0;
  int start = at;
  while (at < in.length() && Character.isLowerCase(in.charAt(at))) at++;
  if (at == start) at++;
  yylval = new ParserVal(in.substring(start, at));
  return at == start + 1 && !Character.isLowerCase(in.charAt(start)) ? in.charAt(start) : WORD;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  for (String a : args) {
    Parser p = new Parser(System.getenv("YYDEBUG") != null);
    p.in = a;
    System.out.println(a + ": " + p.yyparse());
  }
}
