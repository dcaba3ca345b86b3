// The superclass of the generated parser: it supplies the error report.
abstract class Base {
  int errors = 0;

  void yyerror(String s) {
    errors++;
    System.out.println("error: " + s);
  }
}
