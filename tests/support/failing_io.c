// Linked into a test program, these stand in for the C library's calls that write a file and
// fail the one named in FAILING_IO_CALL ("mkostemp", "write", "fsync", "close" or "rename")
// with errno FAILING_IO_ERRNO (default EIO), for files whose names hold FAILING_IO_PATH.
// Unarmed they pass every call through.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kWatchedFds = 1024 };
// Temporary files made in the watched folder, by descriptor.
static char watched[kWatchedFds];

static int Armed(const char* call) {
    const char* armed = getenv("FAILING_IO_CALL");
    return armed && strcmp(armed, call) == 0;
}

static int Failing(void) {
    const char* number = getenv("FAILING_IO_ERRNO");
    errno = number ? atoi(number) : EIO;
    return -1;
}

static int InFolder(const char* path) {
    const char* folder = getenv("FAILING_IO_PATH");
    return folder && folder[0] && path && strstr(path, folder);
}

static int WatchedFd(int fd) {
    return fd >= 0 && fd < kWatchedFds && watched[fd];
}

static void* Real(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

static int MakeTemporary(const char* name, char* pattern, int flags) {
    if (InFolder(pattern) && Armed("mkostemp")) return Failing();
    int (*real)(char*, int) = (int (*)(char*, int))Real(name);
    const int fd = real(pattern, flags);
    if (fd >= 0 && fd < kWatchedFds) watched[fd] = (char)InFolder(pattern);
    return fd;
}

int mkostemp(char* pattern, int flags) {
    return MakeTemporary("mkostemp", pattern, flags);
}

int mkostemp64(char* pattern, int flags) {
    return MakeTemporary("mkostemp64", pattern, flags);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    if (WatchedFd(fd) && Armed("write")) return Failing();
    ssize_t (*real)(int, const void*, size_t) = (ssize_t(*)(int, const void*, size_t))Real("write");
    return real(fd, bytes, count);
}

int fsync(int fd) {
    if (WatchedFd(fd) && Armed("fsync")) return Failing();
    int (*real)(int) = (int (*)(int))Real("fsync");
    return real(fd);
}

int close(int fd) {
    const int fail = WatchedFd(fd) && Armed("close");
    if (fd >= 0 && fd < kWatchedFds) watched[fd] = 0;
    int (*real)(int) = (int (*)(int))Real("close");
    const int result = real(fd);
    return fail ? Failing() : result;
}

int rename(const char* from, const char* to) {
    if (InFolder(to) && Armed("rename")) return Failing();
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))Real("rename");
    return real(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    if (InFolder(to) && Armed("rename")) return Failing();
    int (*real)(int, const char*, int, const char*, unsigned) =
        (int (*)(int, const char*, int, const char*, unsigned))Real("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to) {
    if (InFolder(to) && Armed("rename")) return Failing();
    int (*real)(const char*, const char*) = (int (*)(const char*, const char*))Real("link");
    return real(from, to);
}
