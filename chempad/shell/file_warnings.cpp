#include "chempad/shell/file_warnings.h"

#include <string>

#include "chempad/shell/data_places.h"
#include "panekit/numtext.h"
#include "panekit/platform/files.h"

namespace {

constexpr int kWarningLineChars = 42;

PString WriteReason(dos::WriteFailure failure) {
    switch (failure) {
    case dos::WriteFailure::kNoSpace:
        return "Brak miejsca na dysku."_mz;
    case dos::WriteFailure::kNoPermission:
        return "Brak prawa zapisu w tym katalogu."_mz;
    case dos::WriteFailure::kExists:
        return "Plik o tej nazwie już istnieje."_mz;
    default:
        return "Błąd zapisu na dysku."_mz;
    }
}

PString ReadReason(dos::ReadFailure failure) {
    switch (failure) {
    case dos::ReadFailure::kNotRegular:
        return "To nie jest zwykły plik."_mz;
    case dos::ReadFailure::kNoPermission:
        return "Brak prawa odczytu."_mz;
    default:
        return "Błąd odczytu z dysku."_mz;
    }
}

} // namespace

PString TwoLineMessage(const PString& first, const PString& second) {
    PString message = first;
    while (message.length < kWarningLineChars)
        message.Append(' ');
    message.Append(second);
    return message;
}

PString NotWrittenMessage(const PString& fileName, dos::WriteFailure failure) {
    return TwoLineMessage("Nie mogę zapisać pliku: "_mz + fileName, WriteReason(failure));
}

PString UnreadableMessage(const PString& fileName, dos::ReadFailure failure) {
    return TwoLineMessage("Nie mogę odczytać pliku: "_mz + fileName, ReadReason(failure));
}

namespace {

PString ProblemOf(const PString& fileName, const PString& copy) {
    const std::string path(copy.View());
    dos::TextFile file;
    const dos::ReadFailure failure = dos::OpenTextFile(path.c_str(), file);
    dos::CloseTextFile(file);
    if (failure == dos::ReadFailure::kNone) return PString();
    if (failure != dos::ReadFailure::kUnmappable && failure != dos::ReadFailure::kBadUtf8)
        return UnreadableMessage(fileName, failure);
    PString line;
    IntText(line, file.faultLine);
    const PString reason = failure == dos::ReadFailure::kBadUtf8
                               ? ": błędny bajt w tekście UTF-8."_mz
                               : ": znak spoza kodu Mazovia."_mz;
    return TwoLineMessage("Nie mogę odczytać pliku: "_mz + fileName, "Wiersz "_mz + line + reason);
}

} // namespace

PString DataFileProblem(const PString& fileName) {
    return ProblemOf(fileName, DataFileToRead(fileName));
}

PString FirstCopyProblem(const PString& fileName) {
    return ProblemOf(fileName, DataFileFound(fileName));
}
