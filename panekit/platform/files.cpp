#include "panekit/platform/files.h"

#include <sys/stat.h>

#include "panekit/platform/file_read.h"

namespace dos {

bool OpenTextForReading(const char* name, TextFile& file) {
    return OpenTextFile(name, file) == ReadFailure::kNone;
}

namespace {

// The rest of a UTF-8 sequence after its lead byte, as the Mazovia byte the open made sure of.
int MazoviaByteFrom(int lead, std::FILE* handle) {
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t cp = static_cast<char32_t>(lead & (0x3F >> extra));
    for (int k = 0; k < extra; ++k)
        cp = (cp << 6) | (static_cast<char32_t>(std::fgetc(handle)) & 0x3F);
    const int b = MazoviaByteOf(cp);
    return b < 0 ? '?' : b;
}

} // namespace

int ReadTextLine(TextFile& file, char* out, int capacity) {
    if (!file.handle) return -1;
    const bool utf8 =
        file.encoding == TextEncoding::kUtf8 || file.encoding == TextEncoding::kUtf8WithBom;
    int length = 0;
    int c = std::fgetc(file.handle);
    if (c == EOF) return -1;
    while (c != EOF && c != '\n' && c != '\r') {
        if (c >= 0x80) {
            const int b = utf8 ? MazoviaByteFrom(c, file.handle)
                               : MazoviaByteFromCodePage(file.encoding, static_cast<uint8_t>(c));
            c = b < 0 ? '?' : b;
        }
        if (length < capacity) out[length++] = static_cast<char>(c);
        c = std::fgetc(file.handle);
    }
    // CR LF, a lone LF and a lone CR each end one line.
    if (c == '\r') {
        const int next = std::fgetc(file.handle);
        if (next != '\n' && next != EOF) std::ungetc(next, file.handle);
    }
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
