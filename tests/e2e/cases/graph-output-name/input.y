/* -g with -o: the graph takes the stem of the parser file, as the report does. */
%%
list : list item
     |
     ;
item : 'x'
     ;
