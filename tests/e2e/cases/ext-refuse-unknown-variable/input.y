%define api.frobnicate {yes}
%%
s : ;
