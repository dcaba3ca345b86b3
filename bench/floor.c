/* floor.c: the least work a run of the generator could do. Reads the grammar file through a
 * buffered stream, one character at a time as the generator's scanner does, and writes an
 * output file of a given size through a buffered stream, one line at a time. The benchmark
 * compares the generator's run time with this program's.
 *
 *     floor GRAMMAR OUTPUT BYTES
 */

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    FILE *in, *out;
    long bytes, written = 0, sum = 0;
    int c;
    static const char line[] = "    1,    2,    3,    4,    5,    6,    7,    8,    9,   10,\n";

    if (argc != 4) {
        fprintf(stderr, "usage: floor GRAMMAR OUTPUT BYTES\n");
        return 2;
    }
    bytes = atol(argv[3]);
    if (!(in = fopen(argv[1], "r")) || !(out = fopen(argv[2], "w"))) {
        perror("floor");
        return 2;
    }
    while ((c = getc(in)) != EOF)
        sum += c;
    fclose(in);
    while (written + (long)(sizeof line - 1) <= bytes) {
        fputs(line, out);
        written += sizeof line - 1;
    }
    while (written < bytes) {
        putc(sum & 1 ? '\n' : ' ', out);
        written++;
    }
    if (fclose(out) != 0) {
        perror("floor");
        return 2;
    }
    return 0;
}
