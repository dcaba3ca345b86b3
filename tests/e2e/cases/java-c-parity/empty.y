/* empty rules and actions in the middle of rules */
%token NUM ID
%%
s    : list ;
list : /* empty */
     | list item
     ;
item : ID { } opt NUM
     | '[' { } list ']' { }
     ;
opt  : /* empty */
     | ','
     ;
