# sort mailing lists, keep the rest
require ["fileinto", "reject"];

if header :contains "List-Id" "lists.example.org" {
	fileinto "Lists";
	if address :domain :is "From" "example.com" {
		fileinto "Lists/Friends";
	}
	stop;
} elsif header :matches "Subject" "*viagra*" {
	discard;
} else {
	keep;
}
