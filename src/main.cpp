// A build with named modules (HELLO_NAMED_MODULES) imports the two modules
// that the headers declare.
#ifdef HELLO_IMPORT_MODULES
import other3;
import otherModule;
#else
#include "other3.h"
#include "otherModule.h"
#endif

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The first failure of standard output: whether there was one, and the
// system's reason for it (0 when it gave none).
struct OutputFailure {
    bool failed = false;
    int reason = 0;
};

// Runs one step that writes to standard output and gives the failure so far:
// the one given, or, if the stream fails in this step first, this one with the
// reason that the failing call gave.
OutputFailure runStep(OutputFailure failure, void (*step)())
{
    errno = 0;
    step();
    const bool failsNow = !failure.failed && std::ferror(stdout) != 0;
    return failsNow ? OutputFailure{true, errno} : failure;
}

// Closes standard output, which flushes it, and tells whether all of the
// output reached the system. If not, reports once on standard error, with the
// reason of the first failure when the system gave one.
bool closeOutput(OutputFailure failure)
{
    errno = 0;
    // stdout is the C library's own stream, not memory that we own.
    const bool closed = std::fclose(stdout) == 0; // NOLINT(cppcoreguidelines-owning-memory)
    if (!closed && !failure.failed) {
        failure = {true, errno};
    }
    if (!failure.failed) {
        return true;
    }
    // The report is the last thing left to do: if it fails too, so be it.
    const int reason = failure.reason;
    (void)std::fprintf(stderr, "hello: write error%s%s\n", reason != 0 ? ": " : "",
                       reason != 0 ? std::strerror(reason) : "");
    return false;
}

// Standard output's buffer: the build sizes it to the transcript; a build by
// hand gets 128 bytes, which holds a transcript of up to 120 in one write.
#ifdef HELLO_STDOUT_BUFFER
constexpr std::size_t stdoutBufferSize = HELLO_STDOUT_BUFFER;
#else
constexpr std::size_t stdoutBufferSize = 128;
#endif

} // namespace

int main()
{
    // A buffer of our own, static so that it outlives every use the stream
    // makes of it: the C library allocates nothing and the transcript leaves
    // in one write. At least 128 bytes: glibc writes straight through a
    // smaller one, and musl keeps 8 for itself. If setvbuf fails, stdout keeps
    // the buffer it has.
    static std::array<char, stdoutBufferSize> buffer;
    (void)std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());

    OutputFailure failure;
    failure = runStep(failure, functionA);
    failure = runStep(failure, [] { functionB(22); });
    failure = runStep(failure, [] { (void)std::puts("Hello world!"); });
    return closeOutput(failure) ? EXIT_SUCCESS : EXIT_FAILURE;
}
