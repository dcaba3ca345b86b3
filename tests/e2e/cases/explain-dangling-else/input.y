/* The dangling else: the shortest way to the conflict holds one if, after which the else
 * could not follow a reduction; the example needs one if inside another. */
%token IF THEN ELSE WHILE DO ID NUM
%%
program : stmts ;
stmts : stmts stmt ';'
      | stmt ';'
      ;
stmt : IF cond THEN stmt
     | IF cond THEN stmt ELSE stmt
     | WHILE cond DO stmt
     | ID '=' NUM
     ;
cond : ID
     | NUM
     ;
