/* -Jstack=1, the smallest size accepted: both stacks start with one slot and grow on demand.
 * Nested parentheses and a right-recursive list need far more slots than that. */
%token NUM
%%
top  : expr              { System.out.println("value " + $1.ival); }
     ;
expr : '(' expr ')'      { $$ = new ParserVal($2.ival + 1); }
     | '[' list ']'      { $$ = $2; }
     | NUM
     ;
list : expr              { $$ = $1; }
     | expr ',' list     { $$ = new ParserVal($1.ival + $3.ival); }
     ;
%%
String text;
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
  StringBuilder nested = new StringBuilder();
  for (int i = 0; i < 300; i++) nested.append('(');
  nested.append('7');
  for (int i = 0; i < 300; i++) nested.append(')');
  StringBuilder list = new StringBuilder("[");
  for (int i = 0; i < 400; i++) list.append(i == 0 ? "" : ",").append(i % 10);
  list.append(']');
  for (String t : new String[] {nested.toString(), list.toString()}) {
    Parser p = new Parser();
    p.text = t;
    System.out.println("yyparse: " + p.yyparse() + ", state stack slots " + p.statestk.length);
  }
}
