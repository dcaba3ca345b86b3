/* Actions in the middle of rules become empty rules of their own, on which %prec cannot be
 * written. After 'a' the first ($$1) is reduced on '+' and loses to the shift, which the
 * later x : 'a' then takes by precedence; the second ($$2) is reduced on 'b' beside its
 * shift. */
%left '+'
%left 'a'
%%
s : 'a' { } '+' 'd'
  | 'a' '+' 'b'
  | x '+' 'c'
  | 'a' { } 'b' 'e'
  | 'a' 'b' 'c'
  ;
x : 'a' ;
