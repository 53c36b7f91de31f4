// Runs a command with its standard output on a pipe whose read end is already
// closed, so that its first write finds no reader, without racing a reader.
//
// usage: broken_pipe COMMAND [ARGUMENT...]

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: broken_pipe COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("broken_pipe: pipe");
        return 2;
    }
    close(ends[0]);
    if (ends[1] != STDOUT_FILENO) {
        if (dup2(ends[1], STDOUT_FILENO) < 0) {
            std::perror("broken_pipe: dup2");
            return 2;
        }
        close(ends[1]);
    }
    execvp(argv[1], &argv[1]);
    std::perror("broken_pipe: exec");
    return 127;
}
