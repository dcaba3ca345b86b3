%token A 32767 B 40000
%%
s : A B ;
