/* A right-recursive list keeps every item on the stacks until the end: 5,000 items need 5,000
 * values, ten times the initial stack of the value-class form. */
%token NUM
%%
top   : items            { System.out.println("count " + $1.ival + ", sum " + (long) $1.dval); }
      ;
items : NUM              { $$ = new ParserVal(1); $$.dval = $1.ival; }
      | NUM ',' items    { $$ = new ParserVal($3.ival + 1); $$.dval = $3.dval + $1.ival; }
      ;
%%
int item = 0;
int items = 5000;
boolean comma = false;

int yylex() {
  if (comma) {
    comma = false;
    return ',';
  }
  if (item == items)
    return 0;
  item++;
  comma = item < items;
  yylval = new ParserVal(item);
  return NUM;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  Parser p = new Parser();
  System.out.println("yyparse: " + p.yyparse());
}
