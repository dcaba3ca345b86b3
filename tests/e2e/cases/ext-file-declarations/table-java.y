%token-table
%initial-action { ++starts; System.out.println("start " + starts); }
%token NUM "number"
%precedence NEG
%left '-'
%nterm e
%%
e : e '-' e | '-' e %prec NEG | NUM | '(' e ')' %expect 0 ;
%%
static int starts;
String in;
int at;
int yylex() {
  while (at < in.length() && in.charAt(at) == ' ') at++;
  if (at == in.length()) return 0;
  char c = in.charAt(at++);
  return c == '1' ? NUM : c;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  System.out.println("yytname[1] " + yytname[1] + ", yytname[2] " + yytname[2]);
  String names = "";
  for (String n : yytname) names += " " + n;
  System.out.println(names);
  Parser p = new Parser();
  p.in = "1 - -1";
  System.out.println(p.yyparse());
  p.in = "(1";
  p.at = 0;
  System.out.println(p.yyparse());
}
