/* Compiled apart: it knows the point type and parse_points from y.tab.h only. */
#include <stdio.h>
#include "y.tab.h"

int main(void)
{
    point p;
    int status = parse_points("(1,2) (3,4)", &p);
    printf("%d: last (%d,%d), NUM %d\n", status, p.x, p.y, NUM);
    return 0;
}
