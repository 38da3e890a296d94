#include "chempad/shell/file_warnings.h"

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

dos::ReadFailure DataFileReadable(const PString& fileName) {
    char path[256];
    for (int i = 0; i < fileName.length; ++i)
        path[i] = fileName.chars[i];
    path[fileName.length] = '\0';
    return dos::ProbeReadable(path);
}
