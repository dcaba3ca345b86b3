/*
 * daemon.h -- sessions and readers of the key-value daemon
 */
#ifndef DAEMON_H
#define DAEMON_H

#include "command.tab.h"

struct reader {
	const char *text;	/* what the client sent */
	size_t pos;
	int line, column;	/* of text[pos] */
	int prev;		/* the last token returned */
	int depth;		/* of EVAL */
};

void reader_init(struct reader *rd, const char *text, int depth);

#endif
