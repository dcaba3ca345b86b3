%code top {
import java.util.ArrayList;
}
%code {
ArrayList<Integer> values = new ArrayList<Integer>();
}
%token <ival> NUM "number"
%token END 0 "end of input"
%token PLUS "+"
%type <ival> e sum
%left "+"
%%
input : %empty
      | input sum[s] ';' { values.add($s); }
      | error YYEOF { System.out.println("recovered, lookahead " + (yychar == YYEMPTY ? "none" : "" + yychar)); }
      ;
sum : e[v] <ival>{ $$ = $v * 10; }[scaled] { $sum = $scaled + $v; } ;
e[r] : e[a] "+" e[b] { $r = $a + $b; } | NUM[n] { $r = $n; } ;
%%
String[] toks;
int at;
int yylex() {
  if (at >= toks.length) return END;
  String t = toks[at++];
  if (t.equals("+")) return PLUS;
  if (t.equals(";")) return ';';
  if (t.equals("?")) return YYUNDEF;
  yylval = new ParserVal(Integer.parseInt(t));
  return NUM;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  Parser p = new Parser();
  p.toks = args;
  int status = p.yyparse();
  System.out.println("status " + status + " values " + p.values + " YYerror " + YYerror + " YYUNDEF " + YYUNDEF);
}
