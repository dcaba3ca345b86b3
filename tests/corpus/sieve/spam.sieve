require "fileinto";
if anyof (header :is "X-Spam-Score" ["7", "8", "9"], size :over 1M) {
	fileinto "Junk";
}
if allof (exists ["From", "To"], not exists "Cc", address :localpart "To" "bob") {
	redirect "bob@archive.example.org";
}
if size :under 10 { discard; }
