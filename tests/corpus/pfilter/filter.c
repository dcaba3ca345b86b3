/*
 * filter.c - runs compiled filters over a list of packets
 *
 *	filter FILTERS PACKETS
 *
 * FILTERS has one expression a line; PACKETS one packet a line, as
 * "tcp 10.0.0.1:1234 > 10.0.0.2:80 len 60 vlan 5 flags 0x12".
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "grammar.tab.h"

/* Runs the filters of one file over the packets of another and prints a line for each filter. main
   loads the packets first, then compiles each filter into the same struct fstate, so only one
   program exists at a time. emit appends instructions to it and filter_run executes them in order
   on a stack. pcap_error counts every error but keeps the first message, which main prints when
   compiling fails. */
void pcap_error(void *yyscanner, struct fstate *fs, const char *msg)
{
	(void) yyscanner;
	fs->errors++;
	if (fs->message[0] == '\0')
		snprintf(fs->message, sizeof fs->message, "%s", msg);
}

void emit(struct fstate *fs, enum insn_op op, unsigned long arg, int arg2, int len,
          unsigned long arg3)
{
	struct insn *i;

	if (fs->ncode == 256)
		return;
	i = &fs->code[fs->ncode++];
	i->op = op;
	i->arg = arg;
	i->arg2 = arg2;
	i->len = len;
	i->arg3 = arg3;
}

static int in_net(unsigned long addr, unsigned long net, int len)
{
	/* Length 0 is apart because a shift by 32 is undefined where unsigned long has 32 bits; the
	   outer mask trims the excess where it has 64. A length of 24 gives 0xffffff00. */
	unsigned long mask = len == 0 ? 0 : (0xffffffffUL << (32 - len)) & 0xffffffffUL;
	return (addr & mask) == (net & mask);
}

int filter_run(const struct fstate *fs, const struct packet *p)
{
	unsigned long stack[64];
	int sp = 0, k;

	for (k = 0; k < fs->ncode; k++) {
		const struct insn *i = &fs->code[k];
		unsigned long a, b;
		switch (i->op) {
		case I_PUSH: stack[sp++] = i->arg; break;
		case I_FIELD:
			stack[sp++] = i->arg == F_LEN ? p->len : p->vlan;
			break;
		case I_BYTE:
			a = stack[--sp];
			/* Offsets beyond the header read as 0. The offset is unsigned, so one that wrapped
			   below zero is also too large. */
			stack[sp++] = a < sizeof p->header ? p->header[a] : 0;
			break;
		case I_PROTO:
			/* proto is a set of bits: a TCP packet carries P_IP | P_TCP, which is 5, and so
			   matches both "ip" and "tcp". */
			stack[sp++] = (p->proto & (int) i->arg) != 0;
			break;
		case I_ADDR:
			/* Ruling out only the opposite direction means that F_ANY tests both ends, and either
			   may match. */
			a = i->arg2 != F_DST && in_net(p->src, i->arg, i->len);
			b = i->arg2 != F_SRC && in_net(p->dst, i->arg, i->len);
			stack[sp++] = a || b;
			break;
		case I_PORT:
			a = i->arg2 != F_DST && p->sport >= i->arg && p->sport <= i->arg3;
			b = i->arg2 != F_SRC && p->dport >= i->arg && p->dport <= i->arg3;
			/* Without the protocol test, the zero ports of an ICMP packet would match a range that
			   begins at 0. */
			stack[sp++] = (p->proto & (P_TCP | P_UDP)) && (a || b);
			break;
		case I_NOT: stack[sp - 1] = !stack[sp - 1]; break;
		default:
			/* The right operand was pushed last and comes off first: 7, 2, I_SUB leaves 5. */
			b = stack[--sp];
			a = stack[--sp];
			switch (i->op) {
			case I_ADD: a += b; break;
			case I_SUB: a -= b; break;
			case I_MUL: a *= b; break;
			case I_DIV: a = b ? a / b : 0; break;
			case I_AND: a &= b; break;
			case I_OR: a |= b; break;
			case I_SHL: a <<= b; break;
			case I_SHR: a >>= b; break;
			case I_EQ: a = a == b; break;
			case I_NE: a = a != b; break;
			case I_LT: a = a < b; break;
			case I_LE: a = a <= b; break;
			case I_GT: a = a > b; break;
			case I_GE: a = a >= b; break;
			case I_LAND: a = a && b; break;
			default: a = a || b; break;
			}
			stack[sp++] = a;
			break;
		}
	}
	/* A program must leave exactly one value, so an empty one matches no packet. */
	return sp == 1 && stack[0] != 0;
}

static unsigned long ip(const char *s)
{
	unsigned a, b, c, d;
	/* Reading stops after the fourth number, so a ":1234" behind the address is ignored. */
	return sscanf(s, "%u.%u.%u.%u", &a, &b, &c, &d) == 4 ? (unsigned long) a << 24 | b << 16 | c << 8 | d : 0;
}

static int read_packet(char *line, struct packet *p)
{
	char proto[8], src[32], dst[32], *rest;
	unsigned flags = 0;

	/* Fields that the line does not mention stay 0. */
	memset(p, 0, sizeof *p);
	/* The widths leave a byte for the NUL in each array. */
	if (sscanf(line, "%7s %31[0-9.:] > %31[0-9.:]", proto, src, dst) != 3)
		return 0;
	p->proto = strcmp(proto, "tcp") == 0 ? P_IP | P_TCP : strcmp(proto, "udp") == 0 ? P_IP | P_UDP
	         : strcmp(proto, "icmp") == 0 ? P_IP | P_ICMP : P_ARP;
	p->src = ip(src);
	p->dst = ip(dst);
	if (strchr(src, ':'))
		p->sport = (unsigned) atoi(strchr(src, ':') + 1);
	if (strchr(dst, ':'))
		p->dport = (unsigned) atoi(strchr(dst, ':') + 1);
	if ((rest = strstr(line, " len ")) != NULL)
		p->len = (unsigned) atoi(rest + 5);
	if ((rest = strstr(line, " vlan ")) != NULL)
		p->vlan = (unsigned) atoi(rest + 6);
	if ((rest = strstr(line, " flags ")) != NULL)
		flags = (unsigned) strtoul(rest + 7, NULL, 0);
	/* Byte 13 of a TCP header holds the flags, so a filter can fetch them with I_BYTE. */
	p->header[13] = (unsigned char) flags;
	return 1;
}

int main(int argc, char **argv)
{
	static struct packet packets[32];
	static struct fstate fs;
	char line[256];
	int npackets = 0, k;
	FILE *f;

	if (argc != 3)
		return 2;
	if ((f = fopen(argv[2], "r")) == NULL)
		return 2;
	while (npackets < 32 && fgets(line, sizeof line, f))
		if (read_packet(line, &packets[npackets]))
			npackets++;
	fclose(f);
	if ((f = fopen(argv[1], "r")) == NULL)
		return 2;
	while (fgets(line, sizeof line, f)) {
		int rc;
		line[strcspn(line, "\n")] = '\0';
		rc = filter_compile(line, &fs);
		printf("%-40s ", line);
		if (rc != 0) {
			printf("error: %s\n", fs.message);
			continue;
		}
		printf("%3d insns:", fs.ncode);
		for (k = 0; k < npackets; k++)
			putchar(filter_run(&fs, &packets[k]) ? '1' : '.');
		putchar('\n');
	}
	fclose(f);
	return 0;
}
