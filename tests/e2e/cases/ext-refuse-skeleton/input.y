%skeleton "lalr1.cc"
%%
s : ;
