// A parent project's program that uses one module of hello.

#include "otherModule.h"

int main()
{
    functionB(22);
}
