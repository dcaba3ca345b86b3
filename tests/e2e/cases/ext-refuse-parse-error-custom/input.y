%define parse.error custom
%%
s : ;
