/* After 'a' the shift of '+' meets the empty rule m (no precedence: a conflict) and then
 * x : 'a' (the level of 'a', above '+'), which wins over the shift: the later rule is
 * reduced, not the empty one. */
%left '+'
%left 'a'
%%
s : 'a' p | x '+' 'c' ;
m : ;
p : m '+' | '+' 'b' ;
x : 'a' ;
