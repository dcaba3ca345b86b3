/* A name in an expression and a name as the target of an assignment: both rules end at the
 * name, and an '=' may follow either; assignments in expressions also lack an associativity. */
%token ID NUM
%%
stmt : target '=' expr ';'
     | expr ';'
     ;
target : ID
       ;
expr : expr '=' expr
     | ID
     | NUM
     ;
