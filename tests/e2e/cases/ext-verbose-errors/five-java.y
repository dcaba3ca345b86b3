%token NUM "number"
%token BELL "bell\a"
%error-verbose
%%
e : NUM | BELL | '(' e ')' | '-' e | '!' e | '~' e | '+' e ;
%%
String in;
int at;
int yylex() {
  while (at < in.length() && in.charAt(at) == ' ') at++;
  if (at == in.length()) return 0;
  char c = in.charAt(at++);
  return c == '1' ? NUM : c == 'b' ? BELL : c;
}
void yyerror(String s) { System.out.println(s); }
public static void main(String[] args) {
  for (String a : args) {
    Parser p = new Parser();
    p.in = a;
    System.out.println(a + ": " + p.yyparse());
  }
}
