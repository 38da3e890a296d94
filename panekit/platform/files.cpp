#include "panekit/platform/files.h"

#include <sys/stat.h>

#include "panekit/platform/file_read.h"

namespace dos {

bool OpenTextForReading(const char* name, TextFile& file) {
    return OpenTextFile(name, file) == ReadFailure::kNone;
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

void CloseTextFile(TextFile& file) {
    if (file.handle) std::fclose(file.handle);
    file.handle = nullptr;
}

bool PathExists(const char* name) {
    struct stat st;
    return name && name[0] && stat(name, &st) == 0;
}

} // namespace dos
