/* Interleaved wall-clock timer for short programs.

   spawn_timer [--rounds N] [--cpu K] [--rate SECONDS]
               -- NAME COMMAND [ARG...] [-- NAME COMMAND [ARG...]]...

   Each "--" starts a program: a name for the report, then the command and
   its arguments (so no argument can be "--" itself); put the reference
   program first. The timer pins itself, and so every child, to CPU K
   (default: the first CPU it may use). After 50 warm-up rounds, each round
   runs every program once, in a random order (so that no program always
   follows the same one, whose traces in the caches it meets; the same orders
   from run to run), with stdin and stdout on /dev/null, stderr and the
   environment inherited. A run is timed with CLOCK_MONOTONIC from before posix_spawn to after
   waitpid; any run that does not exit with status 0 stops the timer with
   status 1.

   Output, one line per program after a "#" header:
     name runs median_us p10_us p90_us ratio rr_p10 rr_med rr_p90
   ratio is median / the first program's median; rr_* are quantiles of the
   ratio within each round (run / the first program's run of that round).

   --rate SECONDS instead counts completed runs per second for each program
   in turn: first one worker on CPU K, then one worker on every CPU the timer
   may use, each spawning in a loop for SECONDS.

   cc -std=c11 -O2 -Wall -Wextra -Werror -D_GNU_SOURCE -o spawn_timer spawn_timer.c */

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <spawn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

struct program {
    const char* name;
    char* path; /* the command, resolved on PATH once, before any timing */
    char** argv;
};

/* The programs to time, and how each child's streams are set up. */
struct timer {
    struct program* programs;
    int count;
    posix_spawn_file_actions_t actions;
};

static void usage(void)
{
    fprintf(stderr, "usage: spawn_timer [--rounds N] [--cpu K] [--rate SECONDS]\n"
                    "                   -- NAME COMMAND [ARG...] [-- NAME COMMAND [ARG...]]...\n");
    exit(2);
}

static void fail(const char* what)
{
    fprintf(stderr, "spawn_timer: %s: %s\n", what, strerror(errno));
    exit(1);
}

static long number(const char* text, long low, long high)
{
    char* end;
    errno = 0;
    long value = strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low || value > high) {
        fprintf(stderr, "spawn_timer: not a number from %ld to %ld: %s\n", low, high, text);
        exit(2);
    }
    return value;
}

static int64_t now_ns(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

/* The command itself if it names a path, else its first match on PATH (or
   the usual /usr/local/bin:/usr/bin:/bin when PATH is unset), as execvp finds it. */
static char* resolve(const char* command)
{
    if (strchr(command, '/') != NULL) {
        if (access(command, X_OK) != 0) {
            fprintf(stderr, "spawn_timer: %s: %s\n", command, strerror(errno));
            exit(2);
        }
        return strdup(command);
    }
    const char* path = getenv("PATH");
    if (path == NULL) {
        path = "/usr/local/bin:/usr/bin:/bin";
    }
    while (*path != '\0') {
        size_t length = strcspn(path, ":");
        char candidate[PATH_MAX];
        int n = snprintf(candidate, sizeof candidate, "%.*s%s%s", (int)length, path,
                         length > 0 ? "/" : "", command);
        if (n > 0 && (size_t)n < sizeof candidate && access(candidate, X_OK) == 0) {
            return strdup(candidate);
        }
        path += length + (path[length] == ':');
    }
    fprintf(stderr, "spawn_timer: not found: %s\n", command);
    exit(2);
}

static void pin(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        fail("sched_setaffinity");
    }
}

/* Runs program i once and gives its wall time in nanoseconds. */
static int64_t run(const struct timer* timer, int i)
{
    const struct program* programs = timer->programs;
    pid_t pid;
    int status;
    int64_t start = now_ns();
    int error =
        posix_spawn(&pid, programs[i].path, &timer->actions, NULL, programs[i].argv, environ);
    if (error != 0) {
        errno = error;
        fail(programs[i].path);
    }
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waitpid");
        }
    }
    int64_t end = now_ns();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status)) {
            fprintf(stderr, "spawn_timer: %s died of signal %d\n", programs[i].name,
                    WTERMSIG(status));
        } else {
            fprintf(stderr, "spawn_timer: %s exited with status %d\n", programs[i].name,
                    WEXITSTATUS(status));
        }
        exit(1);
    }
    return end - start;
}

static int compare(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

/* Quantile q of the n sorted values, interpolated between neighbours. */
static double quantile(const double* sorted, int n, double q)
{
    double h = (n - 1) * q;
    int low = (int)h;
    int high = low + 1 < n ? low + 1 : low;
    return sorted[low] + (h - low) * (sorted[high] - sorted[low]);
}

/* A xorshift generator: from a fixed seed, shuffled orders repeat from run
   to run. */
static uint64_t next_random(uint64_t* state)
{
    *state ^= *state << 13;
    *state ^= *state >> 7;
    *state ^= *state << 17;
    return *state;
}

static void timing(const struct timer* timer, int rounds, int cpu)
{
    const int warmup = 50;
    const int count = timer->count;
    uint64_t random = 0x9e3779b97f4a7c15u;
    int* order = malloc(sizeof *order * (size_t)count);
    double* times = malloc(sizeof *times * (size_t)rounds * (size_t)count);
    double* sorted = malloc(sizeof *sorted * (size_t)rounds);
    if (order == NULL || times == NULL || sorted == NULL) {
        fail("malloc");
    }
    for (int r = 0; r < warmup + rounds; r++) {
        for (int k = 0; k < count; k++) {
            order[k] = k;
        }
        for (int k = count - 1; k > 0; k--) {
            int j = (int)(next_random(&random) % (uint64_t)(k + 1)), swap = order[k];
            order[k] = order[j];
            order[j] = swap;
        }
        for (int k = 0; k < count; k++) {
            int i = order[k];
            int64_t t = run(timer, i);
            if (r >= warmup) {
                times[(size_t)i * (size_t)rounds + (size_t)(r - warmup)] = (double)t / 1000.0;
            }
        }
    }
    printf("# cpu %d, %d rounds after %d warm-up rounds, shuffled order, times in microseconds\n",
           cpu, rounds, warmup);
    printf("# %-14s %6s %10s %10s %10s %8s %8s %8s %8s\n", "name", "runs", "median_us", "p10_us",
           "p90_us", "ratio", "rr_p10", "rr_med", "rr_p90");
    double first_median = 0;
    for (int i = 0; i < count; i++) {
        const double* mine = times + (size_t)i * (size_t)rounds;
        memcpy(sorted, mine, sizeof *sorted * (size_t)rounds);
        qsort(sorted, (size_t)rounds, sizeof *sorted, compare);
        double median = quantile(sorted, rounds, 0.5);
        double p10 = quantile(sorted, rounds, 0.1), p90 = quantile(sorted, rounds, 0.9);
        if (i == 0) {
            first_median = median;
        }
        for (int r = 0; r < rounds; r++) {
            sorted[r] = mine[r] / times[r];
        }
        qsort(sorted, (size_t)rounds, sizeof *sorted, compare);
        printf("  %-14s %6d %10.2f %10.2f %10.2f %8.4f %8.4f %8.4f %8.4f\n",
               timer->programs[i].name, rounds, median, p10, p90, median / first_median,
               quantile(sorted, rounds, 0.1), quantile(sorted, rounds, 0.5),
               quantile(sorted, rounds, 0.9));
    }
    free(order);
    free(times);
    free(sorted);
}

/* Runs of program i completed in the given seconds by one worker per CPU
   given, each a child of its own pinned to its CPU. */
static long starts(const struct timer* timer, int i, const int* cpus, int workers, double seconds)
{
    int channel[2];
    if (pipe(channel) != 0) {
        fail("pipe");
    }
    fflush(stdout);
    for (int w = 0; w < workers; w++) {
        pid_t pid = fork();
        if (pid < 0) {
            fail("fork");
        }
        if (pid == 0) {
            close(channel[0]);
            pin(cpus[w]);
            int64_t end = now_ns() + (int64_t)(seconds * 1e9);
            long done = 0;
            while (now_ns() < end) {
                run(timer, i);
                done++;
            }
            if (write(channel[1], &done, sizeof done) != (ssize_t)sizeof done) {
                _exit(1);
            }
            _exit(0);
        }
    }
    close(channel[1]);
    long total = 0, done;
    int reports = 0;
    while (read(channel[0], &done, sizeof done) == (ssize_t)sizeof done) {
        total += done;
        reports++;
    }
    close(channel[0]);
    int failed = 0, status;
    while (wait(&status) > 0) {
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed || reports != workers) {
        fprintf(stderr, "spawn_timer: a worker for %s failed\n", timer->programs[i].name);
        exit(1);
    }
    return total;
}

static void rate(const struct timer* timer, double seconds, int cpu, const cpu_set_t* allowed)
{
    int cpus[CPU_SETSIZE], all = 0;
    for (int c = 0; c < CPU_SETSIZE; c++) {
        if (CPU_ISSET(c, allowed)) {
            cpus[all++] = c;
        }
    }
    printf("# %.3g s per figure; one_cpu on cpu %d, all_cpus on %d CPUs, runs per second\n",
           seconds, cpu, all);
    printf("# %-14s %10s %10s %8s\n", "name", "one_cpu", "all_cpus", "ratio");
    for (int i = 0; i < timer->count; i++) {
        double one = (double)starts(timer, i, &cpu, 1, seconds) / seconds;
        double many = (double)starts(timer, i, cpus, all, seconds) / seconds;
        printf("  %-14s %10.0f %10.0f %8.2f\n", timer->programs[i].name, one, many, many / one);
        fflush(stdout);
    }
}

int main(int argc, char** argv)
{
    int rounds = 1000, cpu = -1;
    double seconds = 0;
    int a = 1;
    while (a < argc && strcmp(argv[a], "--") != 0) {
        const char* option = argv[a++];
        if (a >= argc) {
            usage();
        }
        const char* value = argv[a++];
        if (strcmp(option, "--rounds") == 0) {
            rounds = (int)number(value, 1, 10000000);
        } else if (strcmp(option, "--cpu") == 0) {
            cpu = (int)number(value, 0, CPU_SETSIZE - 1);
        } else if (strcmp(option, "--rate") == 0) {
            seconds = (double)number(value, 1, 3600);
        } else {
            usage();
        }
    }
    /* Each "--" starts a program; it becomes the end of the previous argv. */
    struct timer timer = {0};
    struct program* programs = calloc((size_t)argc, sizeof *programs);
    int count = 0;
    if (programs == NULL) {
        fail("calloc");
    }
    while (a < argc) {
        argv[a] = NULL;
        if (a + 2 >= argc || strcmp(argv[a + 1], "--") == 0 || strcmp(argv[a + 2], "--") == 0 ||
            argv[a + 1][0] == '\0') {
            usage();
        }
        programs[count].name = argv[a + 1];
        programs[count].argv = argv + a + 2;
        programs[count].path = resolve(argv[a + 2]);
        count++;
        for (a += 3; a < argc && strcmp(argv[a], "--") != 0; a++) {
        }
    }
    if (count == 0) {
        usage();
    }
    timer.programs = programs;
    timer.count = count;

    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        fail("sched_getaffinity");
    }
    if (cpu < 0) {
        for (cpu = 0; !CPU_ISSET(cpu, &allowed); cpu++) {
        }
    } else if (!CPU_ISSET(cpu, &allowed)) {
        fprintf(stderr, "spawn_timer: cpu %d is not among the CPUs this process may use\n", cpu);
        exit(2);
    }
    pin(cpu);

    /* stdin and stdout of every child: /dev/null, opened once. */
    int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0) {
        fail("/dev/null");
    }
    if (posix_spawn_file_actions_init(&timer.actions) != 0 ||
        posix_spawn_file_actions_adddup2(&timer.actions, in, 0) != 0 ||
        posix_spawn_file_actions_adddup2(&timer.actions, out, 1) != 0) {
        fail("posix_spawn_file_actions");
    }

    if (seconds > 0) {
        rate(&timer, seconds, cpu, &allowed);
    } else {
        timing(&timer, rounds, cpu);
    }
    return 0;
}
