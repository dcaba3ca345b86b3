%token ID IF ELSE
%expect 1
%expect-rr 2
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
