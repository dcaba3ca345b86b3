/* error recovery at two levels, statements in blocks */
%token NUM ID
%%
prog : /* empty */
     | prog stmt
     ;
stmt : ID '=' e ';'
     | '{' prog '}'
     | error ';'
     | error '}'
     ;
e    : e '+' t
     | t
     ;
t    : NUM
     | ID
     | '(' e ')'
     ;
