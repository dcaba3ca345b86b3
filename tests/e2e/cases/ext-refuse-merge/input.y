%%
s : a %merge <pick> ;
a : ;
