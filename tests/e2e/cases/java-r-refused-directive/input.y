%Jclass Calc
%token NUM
%%
list : NUM | list NUM ;
