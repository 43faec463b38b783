/* A clock and a generator fixed for the tests, preloaded into the program
 * (LD_PRELOAD), so that a test knows the output before the run and compares
 * it once. time() gives the second that LEGNAGYOBB_TEST_SECOND holds. Where
 * LEGNAGYOBB_TEST_DRAWS lists numbers ("9999,10000,0"), rand() gives them in
 * turn, from the first again after the last, and srand() changes nothing;
 * without it both are the C library's own. Where LEGNAGYOBB_TEST_WRITES
 * lists outcomes, the program's write() calls on standard output and
 * standard error, in the order made, get them in turn, then the real ones:
 * "all" (the real write), "interrupted" (EINTR, nothing written), "nothing"
 * (0 bytes taken), "failed" (EIO), or a number of bytes taken of those
 * offered; an outcome followed by "+" holds for that write and every later
 * one ("all,nothing+"). Built for each Linux platform that the tests drive,
 * cross-builds included (CMakeLists.txt). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

time_t time(time_t* result)
{
    const char* second = getenv("LEGNAGYOBB_TEST_SECOND");
    time_t now;
    if (second) {
        now = (time_t)strtoll(second, NULL, 10);
    } else {
        struct timespec clock;
        clock_gettime(CLOCK_REALTIME, &clock);
        now = clock.tv_sec;
    }
    if (result)
        *result = now;
    return now;
}

/* The fixed draws, read from the environment at the first call. */
enum { most_draws = 4096 };
static int draws[most_draws];
static int draw_count = -1; /* -1: not read yet; 0: none fixed */
static int next_draw = 0;
static int (*real_rand)(void);
static void (*real_srand)(unsigned);

static int fixed_draws(void)
{
    if (draw_count >= 0)
        return draw_count;
    /* dlsym's object pointer stored as a function pointer, as POSIX has it. */
    *(void**)&real_rand = dlsym(RTLD_NEXT, "rand");
    *(void**)&real_srand = dlsym(RTLD_NEXT, "srand");
    draw_count = 0;
    const char* text = getenv("LEGNAGYOBB_TEST_DRAWS");
    while (text && *text) {
        char* end;
        long value = strtol(text, &end, 10);
        if (end == text || value < 0 || value > RAND_MAX || draw_count == most_draws) {
            fprintf(stderr,
                    "fixed_clock: LEGNAGYOBB_TEST_DRAWS: no draw, or one too many, at %s\n",
                    text);
            abort();
        }
        draws[draw_count++] = (int)value;
        text = *end == ',' ? end + 1 : end;
    }
    return draw_count;
}

int rand(void)
{
    if (fixed_draws() == 0)
        return real_rand();
    int draw = draws[next_draw];
    next_draw = (next_draw + 1) % draw_count;
    return draw;
}

void srand(unsigned seed)
{
    if (fixed_draws() == 0)
        real_srand(seed);
}

/* The outcomes of the program's next writes, as LEGNAGYOBB_TEST_WRITES
 * lists them; the rest of the list is kept here. */
static const char* writes_left = NULL;
static int writes_read = 0;

/* Whether `outcome`, `length` bytes long, is the word `word`. */
static int is(const char* outcome, size_t length, const char* word)
{
    return length == strlen(word) && strncmp(outcome, word, length) == 0;
}

ssize_t write(int fd, const void* data, size_t size)
{
    static ssize_t (*real_write)(int, const void*, size_t);
    if (!real_write)
        *(void**)&real_write = dlsym(RTLD_NEXT, "write");
    if (!writes_read) {
        writes_read = 1;
        writes_left = getenv("LEGNAGYOBB_TEST_WRITES");
    }
    if ((fd != STDOUT_FILENO && fd != STDERR_FILENO) || !writes_left || !*writes_left)
        return real_write(fd, data, size);
    const char* outcome = writes_left;
    size_t length = strcspn(outcome, ",");
    int held = length > 0 && outcome[length - 1] == '+';
    if (held)
        length--; /* the list stays at this outcome */
    else
        writes_left = outcome[length] ? outcome + length + 1 : outcome + length;
    if (is(outcome, length, "all"))
        return real_write(fd, data, size);
    if (is(outcome, length, "interrupted")) {
        errno = EINTR;
        return -1;
    }
    if (is(outcome, length, "nothing"))
        return 0;
    if (is(outcome, length, "failed")) {
        errno = EIO;
        return -1;
    }
    char* end;
    unsigned long taken = strtoul(outcome, &end, 10);
    if (end != outcome + length || end == outcome) {
        fprintf(stderr, "fixed_clock: LEGNAGYOBB_TEST_WRITES: no outcome at %s\n", outcome);
        abort();
    }
    return real_write(fd, data, taken < size ? taken : size);
}
