#include "other3.h"
#include "otherModule.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Closes standard output, which flushes it, and tells whether all of the
// output reached the system. If not, reports once on standard error, with the
// system's reason when the failing call gave one.
bool closeOutput()
{
    const bool failedEarlier = std::ferror(stdout) != 0;
    errno = 0;
    // stdout is the C library's own stream, not memory that we own.
    const bool closed = std::fclose(stdout) == 0; // NOLINT(cppcoreguidelines-owning-memory)
    const int reason = closed ? 0 : errno;
    if (closed && !failedEarlier) {
        return true;
    }
    // The report is the last thing left to do: if it fails too, so be it.
    (void)std::fprintf(stderr, "hello: write error%s%s\n", reason != 0 ? ": " : "",
                       reason != 0 ? std::strerror(reason) : "");
    return false;
}

} // namespace

int main()
{
    // Standard output gets a buffer of its own, so that the C library
    // allocates nothing and asks nothing of the device, and the transcript
    // leaves in one write. Static storage: it outlives every use the stream can
    // make of it, whatever path ends the program. Should setvbuf fail, stdout
    // simply keeps a buffer of its own.
    static std::array<char, BUFSIZ> buffer;
    (void)std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());

    functionA();
    functionB(22);
    std::puts("Hello world!");
    return closeOutput() ? EXIT_SUCCESS : EXIT_FAILURE;
}
