#include "panekit/platform/file_read.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

ReadFailure FailureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ReadFailure::kMissing;
    case EACCES:
    case EPERM:
        return ReadFailure::kNoPermission;
    case EISDIR:
    case ENXIO:
        return ReadFailure::kNotRegular;
    default:
        return ReadFailure::kOther;
    }
}

} // namespace

ReadFailure OpenRegularFile(const char* name, int& fd) {
    fd = -1;
    if (!name || !name[0]) return ReadFailure::kMissing;
    // A pipe without a writer would hold the open itself; O_NONBLOCK returns at once and the
    // type check below refuses it.
    int opened = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0) return FailureOf(errno);
    struct stat st;
    if (::fstat(opened, &st) != 0) {
        ::close(opened);
        return ReadFailure::kOther;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(opened);
        return ReadFailure::kNotRegular;
    }
    int flags = ::fcntl(opened, F_GETFL);
    if (flags < 0 || ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(opened);
        return ReadFailure::kOther;
    }
    fd = opened;
    return ReadFailure::kNone;
}

ReadFailure OpenTextFile(const char* name, TextFile& file) {
    file.handle = nullptr;
    int fd = -1;
    ReadFailure failure = OpenRegularFile(name, fd);
    if (failure != ReadFailure::kNone) return failure;
    file.handle = ::fdopen(fd, "rb");
    if (file.handle) return ReadFailure::kNone;
    ::close(fd);
    return ReadFailure::kOther;
}

ReadFailure ProbeReadable(const char* name) {
    int fd = -1;
    ReadFailure failure = OpenRegularFile(name, fd);
    if (fd >= 0) ::close(fd);
    return failure;
}

ReadFailure ReadRegularFile(const char* name, void* buffer, long capacity, long& size) {
    size = 0;
    int fd = -1;
    ReadFailure failure = OpenRegularFile(name, fd);
    if (failure != ReadFailure::kNone) return failure;
    struct stat st;
    bool fits = ::fstat(fd, &st) == 0 && st.st_size <= capacity;
    long got = 0;
    while (fits && got < st.st_size) {
        ssize_t n = ::read(fd, static_cast<char*>(buffer) + got, static_cast<size_t>(st.st_size - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    if (!fits || got != st.st_size) return ReadFailure::kOther;
    size = got;
    return ReadFailure::kNone;
}

} // namespace dos
