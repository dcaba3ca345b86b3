%union { char *s; }
%token <s> WORD
%destructor { free($$); } <s>
%%
s : WORD ;
