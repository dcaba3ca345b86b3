%token ID IF ELSE
%expect 1
%Expect-RR 1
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
