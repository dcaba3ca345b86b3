/* Patterns of a pattern language: after a pattern, '(' may open a term of the same pattern
 * (shift) or a new statement (reduce). One input completes both: pat ( pat ). */
%token IN X
%%
prog : stats ;
stats : stat
      | stats stat
      ;
stat : pat ;
pat : pat term
    | term
    | '(' plist ')' IN X
    ;
plist : pat ',' pat ;
term : X
     | '(' pat ')'
     ;
