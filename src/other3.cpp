#include "other3.h"

#include <cstdio>

void functionA()
{
    // The trailing space is part of the line. Write errors are left for the
    // caller to find on the stream.
    std::puts("third function third module ");
}
