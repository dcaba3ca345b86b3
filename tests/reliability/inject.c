/* inject.c: a preloaded library that disturbs a chosen step of a run, for the signal and
 * fault tests of reliability.py. It wraps the calls that create a file under a unique name,
 * the calls that rename one and the calls that remove one:
 *
 *   GRELK_INJECT=CALL:N:SIG   after the Nth call of CALL (mkstemp, rename or unlink) has
 *                             returned, raise signal number SIG
 *   GRELK_FAIL=CALL:N:ERRNO   the Nth call of CALL fails with error number ERRNO, doing
 *                             nothing
 *   GRELK_INJECT_LOG=PATH     append one line per wrapped call ("mkstemp NAME", "rename FROM
 *                             TO" or "unlink NAME"), "raised" when the signal was raised and
 *                             "failed" after the call that was made to fail
 *
 * Without either setting the calls only pass through (and are logged). */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { MKSTEMP, RENAME, UNLINK, NCALLS };
static const char* const call_names[NCALLS] = {"mkstemp", "rename", "unlink"};

/* One setting: the call it concerns, the ordinal of that call, and a number. */
struct setting {
    int call;
    long at;
    int number;
};

static struct setting injected = {-1, -1, 0}; /* the signal */
static struct setting failing = {-1, -1, 0};  /* the error number */
static long counts[NCALLS];

static struct setting read_setting(const char* name) {
    struct setting s = {-1, -1, 0};
    const char* spec = getenv(name);
    if (spec == NULL) return s;
    const char* colon = strchr(spec, ':');
    if (colon == NULL) return s;
    for (int i = 0; i < NCALLS; ++i)
        if ((size_t)(colon - spec) == strlen(call_names[i]) &&
            memcmp(spec, call_names[i], (size_t)(colon - spec)) == 0)
            s.call = i;
    char* end;
    s.at = strtol(colon + 1, &end, 10);
    if (*end != ':' || s.call < 0) {
        s.call = -1;
        return s;
    }
    s.number = atoi(end + 1);
    return s;
}

__attribute__((constructor)) static void read_settings(void) {
    injected = read_setting("GRELK_INJECT");
    failing = read_setting("GRELK_FAIL");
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

/* Counts a call; returns whether it is the one to fail. */
static int counted(int call) {
    ++counts[call];
    return failing.call == call && failing.at == counts[call];
}

static void step(int call) {
    if (injected.call == call && injected.at == counts[call]) {
        note("raised", NULL, NULL);
        raise(injected.number);
    }
}

static int fail(void) {
    note("failed", NULL, NULL);
    errno = failing.number;
    return -1;
}

int mkstemp(char* template) {
    static int (*real)(char*);
    if (real == NULL) real = (int (*)(char*))dlsym(RTLD_NEXT, "mkstemp");
    if (counted(MKSTEMP)) {
        note("mkstemp", template, NULL);
        return fail();
    }
    const int fd = real(template);
    note("mkstemp", template, NULL);
    step(MKSTEMP);
    return fd;
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const int to_fail = counted(RENAME);
    note("rename", from, to);
    if (to_fail) return fail();
    const int result = real(from, to);
    step(RENAME);
    return result;
}

int unlink(const char* name) {
    static int (*real)(const char*);
    if (real == NULL) real = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
    const int to_fail = counted(UNLINK);
    note("unlink", name, NULL);
    if (to_fail) return fail();
    const int result = real(name);
    step(UNLINK);
    return result;
}
