/* The least a program can do to write the transcript on x86_64 Linux: one
   write(2) of all of it to standard output, then exit_group(2) with status 0.
   No C library, no start files: the kernel enters _start directly.
   bench/startup builds it with the golden transcript as the string literal of
   transcript.inc, one quoted line a line:

   cc -O2 -static -nostdlib -fno-stack-protector -fcf-protection=none -I DIR -o floor floor.c */

static const char transcript[] =
#include "transcript.inc"
    ;

static long syscall3(long number, long a, long b, long c)
{
    long result;
    __asm__ volatile("syscall"
                     : "=a"(result)
                     : "a"(number), "D"(a), "S"(b), "d"(c)
                     : "rcx", "r11", "memory");
    return result;
}

__attribute__((noreturn)) void _start(void)
{
    syscall3(1 /* write */, 1, (long)transcript, sizeof transcript - 1);
    for (;;) {
        syscall3(231 /* exit_group */, 0, 0, 0);
    }
}
