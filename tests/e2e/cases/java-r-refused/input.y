%token NUM
%%
list : NUM | list NUM ;
