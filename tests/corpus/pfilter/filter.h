/*
 * filter.h - compiled packet filters
 */
#ifndef FILTER_H
#define FILTER_H

/* A filter is a program for a stack machine that leaves 0 or 1. */
enum insn_op {
	I_PUSH,		/* arg */
	I_FIELD,	/* push a packet field: arg is enum field */
	I_BYTE,		/* pop an offset, push the byte of the transport header there */
	I_PROTO,	/* push whether the packet is of protocol arg */
	I_ADDR,		/* push whether the address field arg2 (or either) matches arg/len */
	I_PORT,		/* push whether the port field arg2 (or either) is in arg..arg3 */
	I_ADD, I_SUB, I_MUL, I_DIV, I_AND, I_OR, I_SHL, I_SHR,
	I_EQ, I_NE, I_LT, I_LE, I_GT, I_GE,
	I_NOT, I_LAND, I_LOR
};

enum field { F_LEN, F_SRC, F_DST, F_SPORT, F_DPORT, F_VLAN, F_FLAGS, F_ANY };
enum proto { P_IP = 1, P_IP6 = 2, P_TCP = 4, P_UDP = 8, P_ICMP = 16, P_ARP = 32 };

struct insn {
	enum insn_op op;
	unsigned long arg, arg3;
	int arg2, len;
};

struct fstate {
	struct insn code[256];
	int ncode;
	int errors;
	char message[128];
};

struct packet {
	int proto;
	unsigned long src, dst;
	unsigned sport, dport, len, vlan;
	unsigned char header[20];
};

void emit(struct fstate *fs, enum insn_op op, unsigned long arg, int arg2, int len,
          unsigned long arg3);
int filter_compile(const char *text, struct fstate *fs);
int filter_run(const struct fstate *fs, const struct packet *p);

#endif
