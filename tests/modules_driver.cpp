// Drives the printing modules alone, without the program's main module.

#include "other3.h"
#include "otherModule.h"

#include <limits>

int main()
{
    functionA();
    functionA();
    functionB(22);
    functionB(0);
    functionB(-7);
    functionB(std::numeric_limits<int>::min());
    functionB(std::numeric_limits<int>::max());
}
