%define api.push-pull push
%%
s : ;
