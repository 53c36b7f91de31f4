// Runs a command with a real fault waiting on its standard output:
//
//   stdout_fault broken-pipe COMMAND [ARGUMENT...]
//       stdout is a pipe whose read end is already closed, so the first write
//       finds no reader (without racing one).
//   stdout_fault broken-pipe-blocked COMMAND [ARGUMENT...]
//       the same, with SIGPIPE blocked (not ignored): COMMAND inherits the
//       signal mask, so the write fails and the signal stays pending.
//   stdout_fault full-pipe COMMAND [ARGUMENT...]
//       stdout is a non-blocking pipe that is already full; its read end stays
//       open (inherited by COMMAND), so a write can neither block nor succeed.
//   stdout_fault fsize BYTES COMMAND [ARGUMENT...]
//       the file-size limit is BYTES and SIGXFSZ is ignored, so a write past
//       the limit fails instead of killing COMMAND; stdout is left as given.
//
// It sets the fault up, then execs COMMAND in its own place. Exit status 2
// means the fault could not be set up.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "stdout_fault: %s: %s\n", what, std::strerror(errno));
    return 2;
}

// Makes fd the standard output (dup2, then close of fd).
bool toStdout(int fd)
{
    if (fd == STDOUT_FILENO) {
        return true;
    }
    if (dup2(fd, STDOUT_FILENO) < 0) {
        return false;
    }
    return close(fd) == 0;
}

int brokenPipe(bool blocked)
{
    if (blocked) {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        if (sigprocmask(SIG_BLOCK, &pipeSignal, nullptr) != 0) {
            return fail("sigprocmask");
        }
    }
    int ends[2];
    if (pipe(ends) != 0) {
        return fail("pipe");
    }
    close(ends[0]);
    return toStdout(ends[1]) ? 0 : fail("moving the pipe to stdout");
}

int fullPipe()
{
    int ends[2];
    if (pipe(ends) != 0) {
        return fail("pipe");
    }
    const int flags = fcntl(ends[1], F_GETFL);
    if (flags < 0 || fcntl(ends[1], F_SETFL, flags | O_NONBLOCK) < 0) {
        return fail("fcntl");
    }
    static const char block[4096] = {};
    while (write(ends[1], block, sizeof block) > 0) {
    }
    if (errno != EAGAIN) {
        return fail("filling the pipe");
    }
    // Fill the last few bytes that a whole block did not fit.
    while (write(ends[1], block, 1) > 0) {
    }
    return toStdout(ends[1]) ? 0 : fail("moving the pipe to stdout");
}

int fileSizeLimit(const char* bytes)
{
    char* end = nullptr;
    const unsigned long long limit = std::strtoull(bytes, &end, 10);
    if (end == bytes || *end != '\0') {
        std::fprintf(stderr, "stdout_fault: not a size: %s\n", bytes);
        return 2;
    }
    const rlimit fsize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) {
        return fail("setrlimit");
    }
    return std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ? fail("signal") : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 2; // the command's index in argv
    int status = 2;
    if (argc > 2 && std::strcmp(argv[1], "broken-pipe") == 0) {
        status = brokenPipe(false);
    } else if (argc > 2 && std::strcmp(argv[1], "broken-pipe-blocked") == 0) {
        status = brokenPipe(true);
    } else if (argc > 2 && std::strcmp(argv[1], "full-pipe") == 0) {
        status = fullPipe();
    } else if (argc > 3 && std::strcmp(argv[1], "fsize") == 0) {
        status = fileSizeLimit(argv[2]);
        first = 3;
    } else {
        std::fputs("usage: stdout_fault broken-pipe|broken-pipe-blocked|full-pipe|fsize BYTES "
                   "COMMAND [ARGUMENT...]\n",
                   stderr);
        return 2;
    }
    if (status != 0) {
        return status;
    }
    execvp(argv[first], &argv[first]);
    return fail("exec");
}
