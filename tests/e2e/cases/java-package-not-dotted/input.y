/* The package name heads every Java file: it must be identifiers joined by dots. */
%token NUM
%%
list : /* empty */
     | list NUM
     ;
