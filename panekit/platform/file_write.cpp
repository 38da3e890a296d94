#include "panekit/platform/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <string>

#include "panekit/platform/file_read.h"
#include "panekit/platform/internal/file_events.h"

namespace platform {

namespace {

FileKeeper fileKeeper = nullptr;

} // namespace

void SetFileKeeper(FileKeeper keeper) {
    fileKeeper = keeper;
}

dos::WriteFailure KeepWrittenFile(const char* name, const char* content, FileChange change) {
    return fileKeeper ? fileKeeper(name, content, change) : dos::WriteFailure::kNone;
}

} // namespace platform

namespace dos {

namespace {

WriteFailure FailureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::kNoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::kNoPermission;
    case EEXIST:
        return WriteFailure::kExists;
    case ENAMETOOLONG:
        return WriteFailure::kBadName;
    default:
        return WriteFailure::kOther;
    }
}

void Fail(int error, WholeFile& file) {
    if (file.failure == WriteFailure::kNone) file.failure = FailureOf(error);
}

// The rename is on the disk only once the folder is.
void SyncFolderOf(const char* name) {
    char folder[kWholeFileNameCapacity];
    std::snprintf(folder, sizeof folder, "%s", name);
    char* slash = std::strrchr(folder, '/');
    if (!slash)
        std::snprintf(folder, sizeof folder, ".");
    else if (slash == folder)
        slash[1] = '\0';
    else
        *slash = '\0';
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Cuts the file back by the bytes of a short write, unless more came after them.
bool TakeBack(int fd, ssize_t written) {
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    struct stat st;
    return end >= written && ::fstat(fd, &st) == 0 && st.st_size == end &&
           ::ftruncate(fd, end - written) == 0;
}

// An exclusive lock for one append, taken within about two seconds: a program that holds it
// does so for one write, and one that hangs must not hang every other.
bool LockFile(int fd) {
    constexpr int kTries = 2000;
    for (int i = 0; i < kTries; ++i) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return errno == ENOLCK || errno == ENOSYS;
        ::usleep(1000);
    }
    return false;
}

// A rename that refuses an existing name; a hard link does the same where the file system
// does not know that rename, and where it holds no hard links either (FAT on a memory stick)
// a look for the name comes before a plain rename.
bool MoveToNewName(const char* from, const char* to, int& error) {
#if defined(RENAME_NOREPLACE) // glibc's; the browser's C library has no renameat2
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS) return false;
#endif
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    error = errno;
    // The browser's file system answers EMLINK: it knows no hard links at all.
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS && error != EMLINK) return false;
    struct stat st;
    if (::lstat(to, &st) == 0) {
        error = EEXIST;
        return false;
    }
    if (::rename(from, to) == 0) return true;
    error = errno;
    return false;
}

// The bits a file of that name gets: those of the file it replaces, else the user's default.
mode_t ModeFor(const WholeFile& file) {
    if (file.mode >= 0) return static_cast<mode_t>(file.mode) & 07777;
    struct stat st;
    if (::stat(file.finalName, &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The owner keeps reading and writing the file whatever the mask (the browser's C library
    // starts with 0777).
    return (0666 & ~mask) | 0600;
}

} // namespace

bool BeginWholeFile(const char* name, WholeFile& file) {
    file = WholeFile{};
    if (!name || !name[0] ||
        std::snprintf(file.finalName, sizeof file.finalName, "%s", name) >=
            static_cast<int>(sizeof file.finalName) ||
        std::snprintf(file.tempName, sizeof file.tempName, "%s.XXXXXX", name) >=
            static_cast<int>(sizeof file.tempName)) {
        file.failure = WriteFailure::kBadName;
        return false;
    }
    file.fd = ::mkostemp(file.tempName, O_CLOEXEC);
    if (file.fd < 0) {
        Fail(errno, file);
        return false;
    }
    return true;
}

bool BeginWholeTextFile(const char* name, TextEncoding encoding, LineEnd lineEnd, WholeFile& file) {
    if (!BeginWholeFile(name, file)) return false;
    file.encoding = encoding;
    file.lineEnd = lineEnd;
    if (encoding == TextEncoding::kUtf8WithBom) WriteWholeBytes(kUtf8Bom, file);
    return true;
}

void WriteWholeBytes(std::string_view bytes, WholeFile& file) {
    while (file.fd >= 0 && file.failure == WriteFailure::kNone && !bytes.empty()) {
        ssize_t n = ::write(file.fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(errno, file);
        // A write that takes nothing has met the end of the disk.
        else if (n == 0)
            Fail(ENOSPC, file);
        else
            bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void WriteWholeLine(std::string_view bytes, WholeFile& file) {
    WriteWholeBytes(EncodeMazovia(bytes, file.encoding), file);
    WriteWholeBytes(LineEndBytes(file.lineEnd), file);
}

WriteFailure FinishWholeFile(bool replace, WholeFile& file) {
    if (file.fd < 0) {
        if (file.failure == WriteFailure::kNone) file.failure = WriteFailure::kOther;
        return file.failure;
    }
    // mkstemp makes the file private; the finished one gets the rights it is to have.
    if (file.failure == WriteFailure::kNone && ::fchmod(file.fd, ModeFor(file)) != 0)
        Fail(errno, file);
    if (file.failure == WriteFailure::kNone && ::fsync(file.fd) != 0) Fail(errno, file);
    if (::close(file.fd) != 0) Fail(errno, file);
    file.fd = -1;
    // A name taken already is refused before the keeper is asked to keep the file under it.
    struct stat st;
    if (file.failure == WriteFailure::kNone && !replace && ::lstat(file.finalName, &st) == 0)
        file.failure = WriteFailure::kExists;
    if (file.failure == WriteFailure::kNone)
        file.failure = platform::KeepWrittenFile(file.finalName, file.tempName,
                                                 replace ? platform::FileChange::kReplaced
                                                         : platform::FileChange::kCreated);
    if (file.failure == WriteFailure::kNone) {
        int error = 0;
        bool moved = replace ? ::rename(file.tempName, file.finalName) == 0
                             : MoveToNewName(file.tempName, file.finalName, error);
        if (!moved) Fail(replace ? errno : error, file);
    }
    if (file.failure != WriteFailure::kNone) {
        ::unlink(file.tempName);
        return file.failure;
    }
    SyncFolderOf(file.finalName);
    return WriteFailure::kNone;
}

void AbandonWholeFile(WholeFile& file) {
    if (file.fd < 0) return;
    ::close(file.fd);
    file.fd = -1;
    ::unlink(file.tempName);
}

namespace {

// The six characters mkstemp puts in place of XXXXXX.
bool TemporarySuffix(std::string_view suffix) {
    if (suffix.size() != 7 || suffix[0] != '.') return false;
    for (char c : suffix.substr(1))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

} // namespace

int RemoveStaleWholeFiles(const char* folder, bool (*ownName)(std::string_view name),
                          long olderThanSeconds) {
    DIR* dir = ::opendir(folder);
    if (!dir) return 0;
    const int dirFd = ::dirfd(dir);
    const time_t before = std::time(nullptr) - olderThanSeconds;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() < 8 || !TemporarySuffix(name.substr(name.size() - 7)) ||
            !ownName(name.substr(0, name.size() - 7)))
            continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime > before)
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

WriteFailure CopyToNewFile(const char* from, const char* to) {
    int source = -1;
    if (OpenRegularFile(from, source) != ReadFailure::kNone) return WriteFailure::kOther;
    WholeFile copy;
    struct stat st;
    const bool known = ::fstat(source, &st) == 0;
    if (BeginWholeFile(to, copy)) {
        if (known) copy.mode = static_cast<int>(st.st_mode & 07777);
        char block[8192];
        for (;;) {
            ssize_t n = ::read(source, block, sizeof block);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) copy.failure = WriteFailure::kOther;
            if (n <= 0) break;
            WriteWholeBytes(std::string_view(block, static_cast<size_t>(n)), copy);
        }
    }
    ::close(source);
    return FinishWholeFile(false, copy);
}

bool AppendWhole(const char* name, std::string_view whenEmpty, std::string_view bytes) {
    // O_APPEND puts the one write at the end even when another program appends too; a link is
    // refused, so the log never lands where a link (or a dangling one) points.
    int fd =
        ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !LockFile(fd)) {
        ::close(fd);
        return false;
    }
    // Looked at under the lock: of programs that find the file empty at once, one writes the
    // header and the others see it there.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    std::string whole;
    if (st.st_size == 0) whole = whenEmpty;
    whole += bytes;
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    bool complete = written == static_cast<ssize_t>(whole.size());
    // A line the keeper refuses is taken back too: the file stays as it is kept.
    if (complete && platform::KeepWrittenFile(name, name, platform::FileChange::kAppended) !=
                        WriteFailure::kNone)
        complete = false;
    if (!complete && written > 0) TakeBack(fd, written);
    // Closing drops the lock.
    return ::close(fd) == 0 && complete;
}

} // namespace dos
