// Another project's program, built against an installed hello-modules.

#ifdef CONSUMER_IMPORT
import other3;
import otherModule;
#else
#include "other3.h"
#include "otherModule.h"
#endif

int main()
{
    functionA();
    functionB(22);
}
