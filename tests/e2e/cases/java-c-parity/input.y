/* operators of four precedence levels, both associativities, a %prec override */
%token NUM ID
%left '+' '-'
%left '*' '/'
%right '^'
%nonassoc UMINUS
%%
e : e '+' e | e '-' e | e '*' e | e '/' e | e '^' e
  | '-' e %prec UMINUS
  | '(' e ')'
  | NUM | ID
  ;
%%
String yyinput;
int yypos;

int yylex() {
  while (yypos < yyinput.length() && yyinput.charAt(yypos) == ' ')
    yypos++;
  if (yypos >= yyinput.length())
    return 0;
  int c = yyinput.charAt(yypos++);
  if (Character.isDigit(c))
    return NUM;
  if (Character.isLetter(c))
    return ID;
  return c;
}

void yyerror(String s) {
  System.out.println("error " + s);
}

public static void main(String[] args) throws java.io.IOException {
  java.io.BufferedReader in = new java.io.BufferedReader(new java.io.InputStreamReader(System.in));
  String line;
  while ((line = in.readLine()) != null) {
    Parser p = new Parser(true);
    p.yyinput = line;
    p.yypos = 0;
    System.out.println("input " + line);
    System.out.println("result " + p.yyparse());
  }
}
