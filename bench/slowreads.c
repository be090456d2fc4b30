// Adds a delay to every read of a file under a folder, as a network share
// would: preloaded into a measuring tool (LD_PRELOAD), never into the program.
//
//   SLOW_PREFIX=/folder SLOW_MS=20 LD_PRELOAD=build/bench/libslowreads.so build/bench/hostilefiles ...
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static void slowDown(int fd)
{
    const char* prefix = getenv("SLOW_PREFIX");
    if (!prefix || !*prefix)
        return;
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return;
    target[length] = '\0';
    if (strncmp(target, prefix, strlen(prefix)) != 0)
        return;
    const char* ms = getenv("SLOW_MS");
    usleep((useconds_t)(ms ? atoi(ms) : 20) * 1000);
}

ssize_t read(int fd, void* buffer, size_t count)
{
    static ssize_t (*real)(int, void*, size_t);
    if (!real)
        real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    slowDown(fd);
    return real(fd, buffer, count);
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset)
{
    static ssize_t (*real)(int, void*, size_t, off_t);
    if (!real)
        real = (ssize_t(*)(int, void*, size_t, off_t))dlsym(RTLD_NEXT, "pread64");
    slowDown(fd);
    return real(fd, buffer, count, offset);
}
