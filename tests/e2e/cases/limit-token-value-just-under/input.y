%token A 32766 B 32767
%%
s : A B ;
