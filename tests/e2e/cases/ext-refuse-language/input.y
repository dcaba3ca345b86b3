%language "c++"
%%
s : ;
