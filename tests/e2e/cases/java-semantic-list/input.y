/* The values are lists of strings: -Jsemantic=List<String>, with the generic type in the
 * declarations and its raw form where the stacks are created. List is the grammar's own class.
 */
%{
class List<T> extends java.util.ArrayList<T> {
}
%}
%token WORD
%%
input : /* empty */
      | input words '\n'  { System.out.println($2.size() + " " + $2); }
      ;
words : WORD
      | words ',' WORD    { $$ = new List<String>(); $$.addAll($1); $$.addAll($3); }
      ;
%%
int last = ' ';

int next() {
  try {
    return System.in.read();
  } catch (java.io.IOException e) {
    return -1;
  }
}

int yylex() {
  while (last == ' ')
    last = next();
  if (last < 0)
    return 0;
  if (Character.isLetter(last)) {
    StringBuilder w = new StringBuilder();
    while (Character.isLetter(last)) {
      w.append((char) last);
      last = next();
    }
    yylval = new List<String>();
    yylval.add(w.toString());
    return WORD;
  }
  int c = last;
  last = next();
  return c;
}

void yyerror(String s) {
  System.out.println("error: " + s);
}

public static void main(String[] args) {
  System.out.println("yyparse: " + new Parser().yyparse());
}
