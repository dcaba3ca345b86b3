require "fileinto";
if header :contains :matches "Subject" "x" { keep; }
fileinto;
if size :contains 10 { keep; }
if address :domain :localpart "From" "y" { keep; }
if header :domain "From" ["a", "b"] { keep; }
keep;
if true { fileinto "unclosed";
