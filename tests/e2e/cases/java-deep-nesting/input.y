/* Nesting 5,000 and 20,000 deep: the Java stacks grow without a limit, from the initial 500. */
%%
top  : nest          { System.out.println("depth " + $1.ival); }
     ;
nest : /* empty */   { $$ = new ParserVal(0); }
     | '(' nest ')'  { $$ = new ParserVal($2.ival + 1); }
     ;
%%
int depth;
int at = 0;

int yylex() {
  if (at == 2 * depth)
    return 0;
  return at++ < depth ? '(' : ')';
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  for (int depth : new int[] {5000, 20000}) {
    Parser p = new Parser();
    p.depth = depth;
    System.out.println("yyparse " + p.yyparse());
  }
}
