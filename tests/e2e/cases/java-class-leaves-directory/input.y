/* A class name is a Java identifier: a path would put the output files anywhere. */
%Jclass ../../escaped
%token NUM
%%
list : /* empty */
     | list NUM
     ;
