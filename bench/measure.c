/* measure.c: runs one command and prints its wall time, its peak resident memory and its
 * exit status:
 *
 *     measure COMMAND ARG...      prints "WALL_SECONDS MAXRSS_KIB STATUS"
 *
 * The peak comes from the child's resource usage (wait4). Linux keeps the larger of the
 * forking parent's peak and the new program's in that figure, so a child forked straight
 * from the Python benchmark driver would report the driver's memory. This launcher is small,
 * so what it reports is the command's own peak. The command's output goes to /dev/null.
 */

#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    struct timespec t0, t1;
    struct rusage usage;
    int status, fd;
    pid_t pid;

    if (argc < 2) {
        fprintf(stderr, "usage: measure COMMAND ARG...\n");
        return 2;
    }
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid = fork();
    if (pid < 0) {
        perror("measure: fork");
        return 2;
    }
    if (pid == 0) {
        fd = open("/dev/null", O_WRONLY);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (wait4(pid, &status, 0, &usage) < 0) {
        perror("measure: wait4");
        return 2;
    }
    clock_gettime(CLOCK_MONOTONIC, &t1);
    printf("%.6f %ld %d\n", (t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9,
           usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
