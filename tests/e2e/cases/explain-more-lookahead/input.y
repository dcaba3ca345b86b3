/* Not ambiguous, but beyond one token of lookahead: after q and x the next token tells the
 * two rules apart; after r, w and w only the one after that does. */
%%
s : a 'x' 'y'
  | b 'x' 'z'
  | c 'w' 'w' 'y'
  | d 'w' 'w' 'z'
  ;
a : 'q' ;
b : 'q' ;
c : 'r' ;
d : 'r' ;
