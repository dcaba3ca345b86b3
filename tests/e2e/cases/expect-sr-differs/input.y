%token ID IF ELSE
%expect 0
%%
stmt : IF ID stmt
     | IF ID stmt ELSE stmt
     | expr ';'
     ;
expr : ID
     | name
     ;
name : ID
     ;
