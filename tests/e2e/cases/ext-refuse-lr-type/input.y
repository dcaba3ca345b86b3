%define lr.type ielr
%%
s : ;
