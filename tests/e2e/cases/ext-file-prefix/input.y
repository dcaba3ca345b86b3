%file-prefix "calc"
%defines
%%
s : 'x' ;
