%token ID IF ELSE
%left '+'
%nonassoc '<'
%%
stmt : IF expr stmt
     | IF expr stmt ELSE stmt
     | expr ';'
     | label stmt
     ;
label : ID ':'
      | ID ':' ':'
      |
      ;
expr : expr '+' expr
     | expr '<' expr
     | ID
     | name
     ;
name : ID
     ;
