#include "panekit/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace dos {

namespace {

// The folder part of a path, "." when it has none; false when it does not fit.
bool FolderOf(const char* name, char* out, size_t capacity) {
    const char* slash = std::strrchr(name, '/');
    if (!slash) {
        std::snprintf(out, capacity, ".");
        return true;
    }
    size_t length = slash == name ? 1 : static_cast<size_t>(slash - name);
    if (length >= capacity) return false;
    std::memcpy(out, name, length);
    out[length] = '\0';
    return true;
}

// The rename is on disk only once the folder itself is.
void SyncFolderOf(const char* name) {
    char folder[kPathCapacity];
    if (!FolderOf(name, folder, sizeof folder)) return;
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool FlushAndClose(TextFile& file) {
    bool ok = std::fflush(file.handle) == 0 && ::fsync(::fileno(file.handle)) == 0;
    ok = std::fclose(file.handle) == 0 && ok;
    file.handle = nullptr;
    return ok;
}

// A hard link refuses an existing name, which rename would replace.
bool MoveInPlace(const char* from, const char* to, bool replace) {
    if (replace) return ::rename(from, to) == 0;
    if (::link(from, to) != 0) return false;
    ::unlink(from);
    return true;
}

} // namespace

bool IsRegularFile(const char* name) {
    struct stat st;
    return name && name[0] && stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

bool OpenTextForReading(const char* name, TextFile& file) {
    file.handle = nullptr;
    int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    file.handle = ::fdopen(fd, "rb");
    if (!file.handle) ::close(fd);
    return file.handle != nullptr;
}

bool CreateTextFile(const char* name, TextFile& file) {
    int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        file.handle = nullptr;
        return false;
    }
    file.handle = ::fdopen(fd, "wb");
    if (!file.handle) ::close(fd);
    return file.handle != nullptr;
}

bool OpenTextForAppending(const char* name, TextFile& file) {
    file.handle = std::fopen(name, "ab");
    return file.handle != nullptr;
}

int ReadTextLine(TextFile& file, char* out, int capacity) {
    if (!file.handle) return -1;
    int length = 0;
    int c = std::fgetc(file.handle);
    if (c == EOF) return -1;
    while (c != EOF && c != '\n') {
        if (length < capacity) out[length++] = static_cast<char>(c);
        c = std::fgetc(file.handle);
    }
    // CR LF and a lone LF both end a line; a CR kept from a long line's tail is dropped too.
    if (length > 0 && out[length - 1] == '\r') --length;
    return length;
}

bool WriteTextLine(TextFile& file, std::string_view bytes) {
    if (!file.handle) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file.handle) == bytes.size() &&
           std::fputs("\r\n", file.handle) >= 0;
}

void CloseTextFile(TextFile& file) {
    if (file.handle) std::fclose(file.handle);
    file.handle = nullptr;
}

bool CreateTempFile(const char* name, TempFile& temp, TextFile& file) {
    file.handle = nullptr;
    if (std::snprintf(temp.finalName, sizeof temp.finalName, "%s", name) >=
            static_cast<int>(sizeof temp.finalName) ||
        std::snprintf(temp.tempName, sizeof temp.tempName, "%s.XXXXXX", name) >=
            static_cast<int>(sizeof temp.tempName))
        return false;
    int fd = ::mkstemp(temp.tempName);
    if (fd < 0) return false;
    file.handle = ::fdopen(fd, "wb");
    if (!file.handle) {
        ::close(fd);
        ::unlink(temp.tempName);
    }
    return file.handle != nullptr;
}

bool CommitTempFile(bool ok, bool replace, TempFile& temp, TextFile& file) {
    if (!file.handle) return false;
    // mkstemp makes the file private; the finished one gets the usual rights.
    ok = ::fchmod(::fileno(file.handle), 0644) == 0 && ok;
    ok = FlushAndClose(file) && ok;
    ok = ok && MoveInPlace(temp.tempName, temp.finalName, replace);
    if (!ok) {
        ::unlink(temp.tempName);
        return false;
    }
    SyncFolderOf(temp.finalName);
    return true;
}

bool CopyToNewFile(const char* from, const char* to) {
    TextFile source;
    if (!OpenTextForReading(from, source)) return false;
    TempFile temp;
    TextFile copy;
    if (!CreateTempFile(to, temp, copy)) {
        CloseTextFile(source);
        return false;
    }
    bool ok = true;
    char block[8192];
    size_t got;
    while (ok && (got = std::fread(block, 1, sizeof block, source.handle)) > 0)
        ok = std::fwrite(block, 1, got, copy.handle) == got;
    ok = ok && !std::ferror(source.handle);
    CloseTextFile(source);
    return CommitTempFile(ok, false, temp, copy);
}

long ReadWholeFile(const char* name, void* buffer, long capacity) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return -1;
    long size = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::rewind(f);
    long got = -1;
    if (size >= 0 && size <= capacity)
        got = static_cast<long>(std::fread(buffer, 1, static_cast<size_t>(size), f));
    std::fclose(f);
    return got == size ? got : -1;
}

long FileSizeOf(const char* name) {
    struct stat st;
    if (stat(name, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

bool PathExists(const char* name) {
    struct stat st;
    return name && name[0] && stat(name, &st) == 0;
}

} // namespace dos
