%%
s : a %dprec 1 | a %dprec 2 ;
a : ;
