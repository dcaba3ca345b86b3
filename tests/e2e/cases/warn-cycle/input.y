/* s derives c, which derives s: the parser reduces around the cycle forever on "x x". */
%%
s : 'x' | c ;
c : s ;
