#include "otherModule.h"

#include <cstdio>

void functionB(int a)
{
    // The space before the newline is part of the line. Write errors are left
    // for the caller to find on the stream.
    std::printf("other module %d \n", a);
}
