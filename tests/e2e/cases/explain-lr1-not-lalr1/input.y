/* LR(1) but not LALR(1): after 'a' 'c' only A may be followed by 'd', after 'b' 'c' only B,
 * and the other way round for 'e'; the state after 'c' is shared, so its lookaheads merge. */
%%
S : 'a' A 'd'
  | 'b' B 'd'
  | 'a' B 'e'
  | 'b' A 'e'
  ;
A : 'c' ;
B : 'c' ;
