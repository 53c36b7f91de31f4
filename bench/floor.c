/* The least a program can do to write the transcript on x86_64 Linux: one
   write(2) of the 59 bytes to standard output, then exit_group(2) with status
   0. No C library, no start files: the kernel enters _start directly.

   cc -O2 -static -nostdlib -fno-stack-protector -fcf-protection=none -o floor floor.c */

static const char transcript[] =
    "third function third module \nother module 22 \nHello world!\n";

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
