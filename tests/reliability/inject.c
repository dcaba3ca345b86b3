/* inject.c: a preloaded library that sends the process a signal at a chosen step of its run,
 * for the signal tests of reliability.py. It wraps the calls that create a file under a unique
 * name and the calls that rename one:
 *
 *   GRELK_INJECT=CALL:N:SIG   after the Nth call of CALL (mkstemp or rename) has returned,
 *                             raise signal number SIG
 *   GRELK_INJECT_LOG=PATH     append one line per wrapped call ("mkstemp NAME" or
 *                             "rename FROM TO"), and "raised" when the signal was raised
 *
 * Without GRELK_INJECT the calls only pass through (and are logged). */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char inject_call[16];
static long inject_at = -1;
static int inject_signal;
static long counts[2]; /* mkstemp, rename */

__attribute__((constructor)) static void read_settings(void) {
    const char* spec = getenv("GRELK_INJECT");
    if (spec == NULL) return;
    const char* colon = strchr(spec, ':');
    if (colon == NULL || (size_t)(colon - spec) >= sizeof inject_call) return;
    memcpy(inject_call, spec, (size_t)(colon - spec));
    char* end;
    inject_at = strtol(colon + 1, &end, 10);
    if (*end != ':') {
        inject_at = -1;
        return;
    }
    inject_signal = atoi(end + 1);
}

static void note(const char* a, const char* b, const char* c) {
    const char* path = getenv("GRELK_INJECT_LOG");
    if (path == NULL) return;
    FILE* log = fopen(path, "a");
    if (log == NULL) return;
    fprintf(log, "%s%s%s%s%s\n", a, b != NULL ? " " : "", b != NULL ? b : "",
            c != NULL ? " " : "", c != NULL ? c : "");
    fclose(log);
}

static void step(int which, const char* call) {
    ++counts[which];
    if (inject_at == counts[which] && strcmp(inject_call, call) == 0) {
        note("raised", NULL, NULL);
        raise(inject_signal);
    }
}

int mkstemp(char* template) {
    static int (*real)(char*);
    if (real == NULL) real = (int (*)(char*))dlsym(RTLD_NEXT, "mkstemp");
    const int fd = real(template);
    note("mkstemp", template, NULL);
    step(0, "mkstemp");
    return fd;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const int result = real(from, to);
    note("rename", from, to);
    step(1, "rename");
    return result;
}
