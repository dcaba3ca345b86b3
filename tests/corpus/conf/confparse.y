/*
 * confparse.y -- grammar of the name server's configuration file.
 *
 * The parser checks the file and hands each setting to the configuration
 * store as it completes; sections are kept on a stack so that a setting is
 * stored under its full path ("zone.example.com.file").  Numeric settings may
 * be written as expressions over the settings made before them.
 */

%{
/* strdup */
#define _POSIX_C_SOURCE 200809L
%}

%code requires {
#include <stdio.h>

/* An address match element: an address with its prefix length, or a name. */
struct addr_match {
	int negated;
	char *text;
	struct addr_match *next;
};

struct conf_number {
	long long value;
	int unit;	/* 0, or the suffix it was written with: 's', 'm', 'k', 'M', 'G' */
};
}

%code provides {
int yylex(void);
void yyerror(const char *msg);

extern FILE *conf_in;
extern int conf_lineno;
extern int conf_errors;
extern const char *conf_file;

void conf_keywords(FILE *out);
int conf_lookup(const char *path, long long *value);
void conf_free(void);
}

%code {
#include <stdlib.h>
#include <string.h>

static void section_push(const char *kind, const char *name);
static void section_pop(void);
static void sections_reset(void);
static void set_string(const char *key, char *value);
static void set_number(const char *key, long long value);
static void set_bool(const char *key, int value);
static void set_list(const char *key, struct addr_match *list);
static struct addr_match *match_new(char *text, int negated);
static struct addr_match *match_append(struct addr_match *list, struct addr_match *m);
static void match_free(struct addr_match *list);
static long long scaled(struct conf_number n);
static long long variable(char *name);
}

%union {
	char *str;
	struct conf_number num;
	long long ival;
	int flag;
	struct addr_match *match;
}

%error-verbose
%token-table

%token <str> NAME "name"
%token <str> STRING "quoted string"
%token <str> ADDRESS "address"
%token <num> NUMBER "number"

%token OPTIONS "options" ZONE "zone" ACL "acl" LOGGING "logging" KEY "key"
%token SERVER "server" INCLUDE "include" CHANNEL "channel" CATEGORY "category"
%token DIRECTORY "directory" PID_FILE "pid-file" LISTEN_ON "listen-on" PORT "port"
%token RECURSION "recursion" FORWARDERS "forwarders" ALLOW_QUERY "allow-query"
%token ALLOW_UPDATE "allow-update" VERSION "version" MAX_CACHE_SIZE "max-cache-size"
%token NOTIFY "notify" EXPLICIT "explicit" TYPE "type" FILE_ "file" MASTERS "masters"
%token MASTER "master" SLAVE "slave" HINT "hint" FORWARD "forward" STUB "stub"
%token IN "IN" CHAOS "CH" HESIOD "HS"
%token ANY "any" NONE "none" LOCALHOST "localhost"
%token SYSLOG "syslog" SEVERITY "severity" PRINT_TIME "print-time" VERSIONS "versions"
%token SIZE "size" NULL_ "null" CRITICAL "critical" ERROR_ "error" WARNING "warning"
%token NOTICE "notice" INFO "info" DEBUG_ "debug" DYNAMIC "dynamic"
%token ALGORITHM "algorithm" SECRET "secret" TRANSFERS "transfers" BOGUS "bogus"
%token YES "yes" NO "no" UNLIMITED "unlimited" DEFAULT "default"
%token IF "if" ELSE "else"

%token OR "||" AND "&&" EQ "==" NE "!=" LE "<=" GE ">=" SHL "<<" SHR ">>" POW "**"
%token NEG "unary minus"

%type <str> zone_name opt_class zone_type severity channel_name
%type <ival> expr size
%type <flag> boolean condition
%type <match> addr_list addr_items addr_match

%destructor { free($$); } <str>
%destructor { match_free($$); } <match>

%printer { fprintf(yyoutput, "\"%s\"", $$); } <str>
%printer { fprintf(yyo, "%lld%c", $$.value, $$.unit ? $$.unit : ' '); } <num>
%printer { fprintf(yyo, "%lld", $$); } <ival>
%printer { fputs($$ ? "true" : "false", yyo); } boolean condition
%printer { fprintf(yyo, "name %s", $$); } "name"

%left "||"
%left "&&"
%nonassoc "==" "!=" '<' '>' "<=" ">="
%left "<<" ">>"
%left '+' '-'
%left '*' '/' '%'
%precedence "unary minus" '!'
%right "**"

%initial-action {
	conf_lineno = 1;
	conf_errors = 0;
	$$.str = NULL;
}

%start config

%%

config:
	%empty
	| config statement
	;

statement:
	options_block
	| zone_block
	| acl_block
	| logging_block
	| key_block
	| server_block
	| "include" STRING ';'		{ set_string("include", $2); }
	| error ';'			{ sections_reset(); yyerrok; }
	;

/* options { ... }; */

options_block:
	"options" '{'			{ section_push("options", NULL); }
	options '}' ';'			{ section_pop(); }
	;

options:
	%empty
	| options option
	;

option:
	"directory" STRING ';'		{ set_string("directory", $2); }
	| "pid-file" STRING ';'		{ set_string("pid-file", $2); }
	| "pid-file" "none" ';'		{ set_string("pid-file", NULL); }
	| "version" STRING ';'		{ set_string("version", $2); }
	| "listen-on" addr_list ';'	{ set_list("listen-on", $2); }
	| "listen-on" "port" expr addr_list ';'
		{ set_number("listen-on.port", $3); set_list("listen-on", $4); }
	| "recursion" boolean ';'	{ set_bool("recursion", $2); }
	| "notify" boolean ';'		{ set_bool("notify", $2); }
	| "notify" "explicit" ';'	{ set_string("notify", strdup("explicit")); }
	| "forwarders" addr_list ';'	{ set_list("forwarders", $2); }
	| "allow-query" addr_list ';'	{ set_list("allow-query", $2); }
	| "max-cache-size" size ';'	{ set_number("max-cache-size", $2); }
	| "transfers" expr ';'		{ set_number("transfers", $2); }
	| NAME '=' expr ';'		{ set_number($1, $3); free($1); }
	| "if" condition '{'		{ section_push("if", $2 ? "true" : "false"); }
	  options '}' opt_else ';'	{ section_pop(); }
	| error ';'			{ yyerrok; }
	;

opt_else:
	%empty
	| "else" '{'			{ section_pop(); section_push("else", NULL); }
	  options '}'
	;

condition:
	'(' expr ')'			{ $$ = $2 != 0; }
	| boolean
	;

boolean:
	"yes"				{ $$ = 1; }
	| "no"				{ $$ = 0; }
	;

size:
	expr
	| "unlimited"			{ $$ = -1; }
	| "default"			{ $$ = 0; }
	;

expr:
	NUMBER				{ $$ = scaled($1); }
	| NAME				{ $$ = variable($1); }
	| '(' expr ')'			{ $$ = $2; }
	| expr "||" expr		{ $$ = $1 || $3; }
	| expr "&&" expr		{ $$ = $1 && $3; }
	| expr "==" expr		{ $$ = $1 == $3; }
	| expr "!=" expr		{ $$ = $1 != $3; }
	| expr '<' expr			{ $$ = $1 < $3; }
	| expr '>' expr			{ $$ = $1 > $3; }
	| expr "<=" expr		{ $$ = $1 <= $3; }
	| expr ">=" expr		{ $$ = $1 >= $3; }
	| expr "<<" expr		{ $$ = $1 << $3; }
	| expr ">>" expr		{ $$ = $1 >> $3; }
	| expr '+' expr			{ $$ = $1 + $3; }
	| expr '-' expr			{ $$ = $1 - $3; }
	| expr '*' expr			{ $$ = $1 * $3; }
	| expr '/' expr
		{
			if ($3 == 0) {
				yyerror("division by zero");
				YYERROR;
			}
			$$ = $1 / $3;
		}
	| expr '%' expr			{ $$ = $3 ? $1 % $3 : 0; }
	| expr "**" expr
		{
			long long r = 1, i;
			for (i = 0; i < $3; i++)
				r *= $1;
			$$ = r;
		}
	| '-' expr %prec "unary minus"	{ $$ = -$2; }
	| '!' expr			{ $$ = !$2; }
	;

/* { 10.0.0.0/8; !bogus-hosts; key "k"; }  */

addr_list:
	'{' addr_items '}'		{ $$ = $2; }
	;

addr_items:
	%empty				{ $$ = NULL; }
	| addr_items addr_match ';'	{ $$ = match_append($1, $2); }
	;

addr_match:
	ADDRESS				{ $$ = match_new($1, 0); }
	| ADDRESS '/' NUMBER
		{
			char buf[16];
			sprintf(buf, "/%d", (int) $3.value);
			$$ = match_new((char *) realloc($1, strlen($1) + strlen(buf) + 1), 0);
			strcat($$->text, buf);
		}
	| NAME				{ $$ = match_new($1, 0); }
	| "any"				{ $$ = match_new(strdup("any"), 0); }
	| "none"			{ $$ = match_new(strdup("none"), 0); }
	| "localhost"			{ $$ = match_new(strdup("localhost"), 0); }
	| "key" STRING			{ $$ = match_new($2, 0); }
	| '!' addr_match		{ $$ = $2; $$->negated = !$$->negated; }
	| addr_list			{ $$ = $1 ? $1 : match_new(strdup("{}"), 0); }
	;

/* zone "example.com" IN { ... }; */

zone_block:
	"zone" zone_name opt_class '{'	{ section_push("zone", $2); }
	zone_options '}' ';'		{ section_pop(); free($2); free($3); }
	;

zone_name:
	STRING
	| NAME
	;

opt_class:
	%empty				{ $$ = NULL; }
	| "IN"				{ $$ = strdup("IN"); }
	| "CH"				{ $$ = strdup("CH"); }
	| "HS"				{ $$ = strdup("HS"); }
	;

zone_options:
	%empty
	| zone_options zone_option
	;

zone_option:
	"type" zone_type ';'		{ set_string("type", $2); }
	| "file" STRING ';'		{ set_string("file", $2); }
	| "masters" addr_list ';'	{ set_list("masters", $2); }
	| "allow-update" addr_list ';'	{ set_list("allow-update", $2); }
	| "allow-query" addr_list ';'	{ set_list("allow-query", $2); }
	| "notify" boolean ';'		{ set_bool("notify", $2); }
	| "forwarders" addr_list ';'	{ set_list("forwarders", $2); }
	| error ';'			{ yyerrok; }
	;

zone_type:
	"master"			{ $$ = strdup("master"); }
	| "slave"			{ $$ = strdup("slave"); }
	| "hint"			{ $$ = strdup("hint"); }
	| "forward"			{ $$ = strdup("forward"); }
	| "stub"			{ $$ = strdup("stub"); }
	;

/* acl name { ... }; */

acl_block:
	"acl" zone_name addr_list ';'
		{
			section_push("acl", $2);
			set_list("match", $3);
			section_pop();
			free($2);
		}
	;

/* logging { channel c { ... }; category x { c; }; }; */

logging_block:
	"logging" '{'			{ section_push("logging", NULL); }
	logging_items '}' ';'		{ section_pop(); }
	;

logging_items:
	%empty
	| logging_items logging_item
	;

logging_item:
	"channel" NAME '{'		{ section_push("channel", $2); }
	channel_options '}' ';'		{ section_pop(); free($2); }
	| "category" channel_name '{'	{ section_push("category", $2); }
	channel_names '}' ';'		{ section_pop(); free($2); }
	;

channel_options:
	%empty
	| channel_options channel_option
	;

channel_option:
	"file" STRING file_limits ';'	{ set_string("file", $2); }
	| "syslog" NAME ';'		{ set_string("syslog", $2); }
	| "null" ';'			{ set_bool("null", 1); }
	| "severity" severity ';'	{ set_string("severity", $2); }
	| "print-time" boolean ';'	{ set_bool("print-time", $2); }
	;

file_limits:
	%empty
	| file_limits "versions" expr	{ set_number("versions", $3); }
	| file_limits "versions" "unlimited"	{ set_number("versions", -1); }
	| file_limits "size" size	{ set_number("size", $3); }
	;

severity:
	"critical"			{ $$ = strdup("critical"); }
	| "error"			{ $$ = strdup("error"); }
	| "warning"			{ $$ = strdup("warning"); }
	| "notice"			{ $$ = strdup("notice"); }
	| "info"			{ $$ = strdup("info"); }
	| "debug"			{ $$ = strdup("debug"); }
	| "debug" NUMBER
		{
			$$ = (char *) malloc(32);
			sprintf($$, "debug %lld", $2.value);
		}
	| "dynamic"			{ $$ = strdup("dynamic"); }
	;

channel_name:
	NAME
	| "default"			{ $$ = strdup("default"); }
	;

channel_names:
	%empty
	| channel_names NAME ';'	{ set_string("channel", $2); }
	;

/* key "name" { algorithm hmac-sha256; secret "..."; }; */

key_block:
	"key" zone_name '{' "algorithm" NAME ';' "secret" STRING ';' '}' ';'
		{
			section_push("key", $2);
			set_string("algorithm", $5);
			set_string("secret", $8);
			section_pop();
			free($2);
		}
	;

/* server 10.0.0.1 { bogus yes; transfers 4; }; */

server_block:
	"server" ADDRESS '{'		{ section_push("server", $2); }
	server_options '}' ';'		{ section_pop(); free($2); }
	;

server_options:
	%empty
	| server_options "bogus" boolean ';'	{ set_bool("bogus", $3); }
	| server_options "transfers" expr ';'	{ set_number("transfers", $3); }
	| server_options "key" '{' NAME ';' '}' ';'	{ set_string("key", $4); }
	;

%%

#define MAX_DEPTH 8
#define MAX_SETTINGS 256

static char *sections[MAX_DEPTH];
static int depth;

static struct setting {
	char *path;
	long long number;
	int is_number;
} settings[MAX_SETTINGS];
static int nsettings;

int conf_errors;

void yyerror(const char *msg)
{
	conf_errors++;
	printf("%s:%d: %s\n", conf_file, conf_lineno, msg);
}

static char *dup_or_die(const char *s)
{
	char *t = (char *) malloc(strlen(s) + 1);
	if (t == NULL)
		abort();
	return strcpy(t, s);
}

static void section_push(const char *kind, const char *name)
{
	char buf[256];

	if (depth == MAX_DEPTH)
		abort();
	if (name != NULL)
		snprintf(buf, sizeof buf, "%s %s", kind, name);
	else
		snprintf(buf, sizeof buf, "%s", kind);
	sections[depth++] = dup_or_die(buf);
}

static void section_pop(void)
{
	free(sections[--depth]);
}

static void sections_reset(void)
{
	while (depth > 0)
		section_pop();
}

/* The full path of key, in buf. */
static const char *path_of(char *buf, size_t size, const char *key)
{
	int i;
	size_t n = 0;

	buf[0] = '\0';
	for (i = 0; i < depth; i++)
		n += (size_t) snprintf(buf + n, size - n, "%s.", sections[i]);
	snprintf(buf + n, size - n, "%s", key);
	return buf;
}

static void remember(const char *path, long long number, int is_number)
{
	if (nsettings == MAX_SETTINGS)
		abort();
	settings[nsettings].path = dup_or_die(path);
	settings[nsettings].number = number;
	settings[nsettings].is_number = is_number;
	nsettings++;
}

static void set_string(const char *key, char *value)
{
	char buf[512];

	printf("%s = %s%s%s\n", path_of(buf, sizeof buf, key), value ? "\"" : "",
	       value ? value : "none", value ? "\"" : "");
	remember(buf, 0, 0);
	free(value);
}

static void set_number(const char *key, long long value)
{
	char buf[512];

	printf("%s = %lld\n", path_of(buf, sizeof buf, key), value);
	remember(buf, value, 1);
}

static void set_bool(const char *key, int value)
{
	char buf[512];

	printf("%s = %s\n", path_of(buf, sizeof buf, key), value ? "yes" : "no");
	remember(buf, value, 1);
}

static void set_list(const char *key, struct addr_match *list)
{
	char buf[512];
	struct addr_match *m;

	printf("%s = {", path_of(buf, sizeof buf, key));
	for (m = list; m != NULL; m = m->next)
		printf(" %s%s;", m->negated ? "!" : "", m->text);
	printf(" }\n");
	remember(buf, 0, 0);
	match_free(list);
}

static struct addr_match *match_new(char *text, int negated)
{
	struct addr_match *m = (struct addr_match *) malloc(sizeof *m);
	if (m == NULL || text == NULL)
		abort();
	m->text = text;
	m->negated = negated;
	m->next = NULL;
	return m;
}

static struct addr_match *match_append(struct addr_match *list, struct addr_match *m)
{
	struct addr_match *p;

	if (list == NULL)
		return m;
	for (p = list; p->next != NULL; p = p->next)
		;
	p->next = m;
	return list;
}

static void match_free(struct addr_match *list)
{
	while (list != NULL) {
		struct addr_match *next = list->next;
		free(list->text);
		free(list);
		list = next;
	}
}

static long long scaled(struct conf_number n)
{
	switch (n.unit) {
	case 'k': return n.value * 1024;
	case 'M': return n.value * 1024 * 1024;
	case 'G': return n.value * 1024 * 1024 * 1024;
	case 'm': return n.value * 60;
	case 'h': return n.value * 3600;
	default: return n.value;
	}
}

int conf_lookup(const char *path, long long *value)
{
	int i;

	for (i = nsettings - 1; i >= 0; i--)
		if (settings[i].is_number && strcmp(settings[i].path, path) == 0) {
			*value = settings[i].number;
			return 1;
		}
	return 0;
}

/* A name in an expression: a setting of this section or of the nearest one around it. */
static long long variable(char *name)
{
	char buf[512];
	long long value = 0;
	int saved = depth, found = 0;

	for (; depth >= 0 && !found; depth--)
		found = conf_lookup(path_of(buf, sizeof buf, name), &value);
	depth = saved;
	if (!found) {
		snprintf(buf, sizeof buf, "unknown setting %s", name);
		yyerror(buf);
	}
	free(name);
	return value;
}

void conf_free(void)
{
	while (nsettings > 0)
		free(settings[--nsettings].path);
	sections_reset();
}

/* The words of the language, for the manual page, from the parser's own table. */
void conf_keywords(FILE *out)
{
	int i, n = 0;

	for (i = 0; yytname[i] != NULL; i++) {
		const char *t = yytname[i];
		if (t[0] == '"' && t[1] >= 'a' && t[1] <= 'z' && strchr(t + 1, ' ') == NULL) {
			fprintf(out, "%s%.*s", n % 8 ? " " : n ? "\n" : "", (int) strlen(t) - 2, t + 1);
			n++;
		}
	}
	fprintf(out, "\n%d keywords\n", n);
}
