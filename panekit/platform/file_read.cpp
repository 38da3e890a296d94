#include "panekit/platform/file_read.h"

#include <cerrno>
#include <cstdio>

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

// Reads the file through once to tell its encoding, then goes back to where its text starts.
ReadFailure ScanEncoding(TextFile& file) {
    EncodingScan scan;
    char block[8192];
    size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file.handle)) > 0)
        ScanBytes(std::string_view(block, n), scan);
    if (std::ferror(file.handle)) return ReadFailure::kOther;
    const TextVerdict verdict = VerdictOf(scan);
    file.encoding = verdict.encoding;
    file.lineEnd = verdict.lineEnd;
    file.faultLine = verdict.faultLine;
    const long start = file.encoding == TextEncoding::kUtf8WithBom ? 3 : 0;
    if (std::fseek(file.handle, start, SEEK_SET) != 0) return ReadFailure::kOther;
    switch (verdict.fault) {
    case TextFault::kBadUtf8:
        return ReadFailure::kBadUtf8;
    case TextFault::kUnmappable:
        return ReadFailure::kUnmappable;
    default:
        return ReadFailure::kNone;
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
    file = TextFile{};
    int fd = -1;
    ReadFailure failure = OpenRegularFile(name, fd);
    if (failure != ReadFailure::kNone) return failure;
    file.handle = ::fdopen(fd, "rb");
    if (!file.handle) {
        ::close(fd);
        return ReadFailure::kOther;
    }
    failure = ScanEncoding(file);
    if (failure != ReadFailure::kNone) {
        std::fclose(file.handle);
        file.handle = nullptr;
    }
    return failure;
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
        ssize_t n =
            ::read(fd, static_cast<char*>(buffer) + got, static_cast<size_t>(st.st_size - got));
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
