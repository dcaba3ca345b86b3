require ["fileinto", "vacation"];
keep;
