#include "other3.h"
#include "otherModule.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Pushes buffered output to the system and tells whether all of it got there.
// On failure, reports once on standard error, with the system's reason when
// the failing call gave one.
bool outputReached()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int reason = flushed ? 0 : errno;
    if (flushed && std::ferror(stdout) == 0) {
        return true;
    }
    if (reason != 0) {
        std::fprintf(stderr, "hello: write error: %s\n", std::strerror(reason));
    } else {
        std::fputs("hello: write error\n", stderr);
    }
    return false;
}

} // namespace

int main()
{
    functionA();
    functionB(22);
    std::puts("Hello world!");
    return outputReached() ? EXIT_SUCCESS : EXIT_FAILURE;
}
