#include "chempad/shell/menu_file.h"

#include "panekit/platform/file_read.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/files.h"

const PString kSampleMenuItems[kSampleMenuCount] = {
    "Amper"_mz, "Amperomierz"_mz, "Niuton"_mz, "Tlen"_mz,
    "Wat"_mz,   "Watomierz"_mz,   "Wolt"_mz,   "Woltomierz"_mz,
};

namespace {

constexpr int kLastBackupNumber = 99;

struct CName {
    char text[256];
};

CName CNameOf(const PString& name) {
    CName out;
    for (int i = 0; i < name.length; ++i)
        out.text[i] = name.chars[i];
    out.text[name.length] = '\0';
    return out;
}

// The name with its extension (after the last dot of the last path part) replaced.
PString WithExtension(const PString& name, const PString& extension) {
    int dot = 0;
    for (int i = 1; i <= name.length; ++i) {
        if (name.At(i) == '.') dot = i;
        if (name.At(i) == '/') dot = 0;
    }
    PString out = dot > 0 ? SubPString(name, 1, dot - 1) : name;
    out.Append('.');
    out.Append(extension);
    return out;
}

PString BackupName(int number, const PString& fileName) {
    if (number == 0) return WithExtension(fileName, "BAK"_mz);
    PString extension("B");
    extension.Append(static_cast<char>('0' + number / 10));
    extension.Append(static_cast<char>('0' + number % 10));
    return WithExtension(fileName, extension);
}

} // namespace

int32_t ReadMenuFile(const PString& path, PString (&entries)[kMenuEntries]) {
    const CName name = CNameOf(path);
    dos::TextFile file;
    if (!dos::OpenTextForReading(name.text, file)) return -1;
    int32_t count = 0;
    while (count < kMenuEntries) {
        PString& entry = entries[count];
        const int length = dos::ReadTextLine(file, entry.chars, 255);
        if (length <= 0) break;
        entry.length = static_cast<uint8_t>(length);
        ++count;
    }
    dos::CloseTextFile(file);
    return count;
}

dos::WriteFailure WriteSampleMenu(const PString& fileName, uint8_t replace) {
    if (fileName.Empty()) return dos::WriteFailure::kBadName;
    const CName name = CNameOf(fileName);
    // A file replaced keeps its encoding and line end: a teacher's UTF-8 file stays UTF-8.
    dos::TextFile old;
    if (replace) dos::OpenTextFile(name.text, old);
    dos::CloseTextFile(old);
    dos::WholeFile file;
    if (dos::BeginWholeTextFile(name.text, old.encoding, old.lineEnd, file))
        for (const PString& item : kSampleMenuItems)
            dos::WriteWholeLine(item.View(), file);
    return dos::FinishWholeFile(replace != 0, file);
}

PString BackUpMenuFile(const PString& fileName) {
    const CName source = CNameOf(fileName);
    for (int number = 0; number <= kLastBackupNumber; ++number) {
        const PString backup = BackupName(number, fileName);
        const CName target = CNameOf(backup);
        // Earlier backups are the teacher's files too: none is ever replaced.
        if (dos::PathExists(target.text)) continue;
        const dos::WriteFailure failure = dos::CopyToNewFile(source.text, target.text);
        // A name that another program (or browser tab) took meanwhile: the next one.
        if (failure == dos::WriteFailure::kExists) continue;
        return failure == dos::WriteFailure::kNone ? backup : PString();
    }
    return PString();
}
