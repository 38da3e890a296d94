#include "chempad/shell/data_places.h"

#include <string>

#include "panekit/platform/file_read.h"
#include "panekit/platform/files.h"
#include "panekit/platform/host_folders.h"

namespace {

// A place whose full name does not fit a text of the program is not used.
bool Fits(const std::string& path, PString& out) {
    if (path.size() > 255) return false;
    out = PString(path);
    return true;
}

std::string InFolder(const std::string& folder, const PString& name) {
    return folder + "/" + std::string(name.View());
}

std::string SharedFolder() {
    const std::string program = dos::ProgramFolder();
    return program.empty() ? std::string() : program + "/" + CHEMPAD_SHARE_FROM_BIN;
}

std::string UserFolder() {
    const std::string home = dos::UserDataHome();
    return home.empty() ? std::string() : home + "/" + CHEMPAD_DATA_NAME;
}

bool IsAbsolute(const PString& name) {
    return name.length > 0 && name.At(1) == '/';
}

const PString kNeverWritten = "CH-INFO.PTC"_mz;

bool Exists(const PString& path) {
    return dos::PathExists(std::string(path.View()).c_str());
}

bool Readable(const PString& path) {
    dos::TextFile file;
    const bool readable =
        dos::OpenTextFile(std::string(path.View()).c_str(), file) == dos::ReadFailure::kNone;
    dos::CloseTextFile(file);
    return readable;
}

} // namespace

int DataFilePlaces(const PString& name, PString (&out)[3]) {
    int count = 0;
    out[count++] = name;
    if (name.Empty() || IsAbsolute(name)) return count;
    for (const std::string& folder : {UserFolder(), SharedFolder()})
        if (!folder.empty() && Fits(InFolder(folder, name), out[count])) ++count;
    return count;
}

PString DataFileFound(const PString& name) {
    if (name.Empty() || IsAbsolute(name) || Exists(name)) return name;
    PString places[3];
    const int count = DataFilePlaces(name, places);
    for (int i = 1; i < count; ++i)
        if (Exists(places[i])) return places[i];
    return name;
}

PString DataFileToRead(const PString& name) {
    const PString found = DataFileFound(name);
    if (name != kNeverWritten || !Exists(found)) return found;
    // Reading a copy through to judge it is only worth it when another could stand in.
    PString places[3], copies[3];
    int count = 0;
    for (int i = 0, n = DataFilePlaces(name, places); i < n; ++i)
        if (Exists(places[i])) copies[count++] = places[i];
    if (count < 2) return found;
    for (int i = 0; i < count; ++i)
        if (Readable(copies[i])) return copies[i];
    return found;
}

PString DataFileToWrite(const PString& name) {
    if (name.Empty() || IsAbsolute(name) || dos::FolderWritable(".")) return name;
    const std::string folder = UserFolder();
    PString path;
    if (folder.empty() || !Fits(InFolder(folder, name), path) || !dos::MakeFolders(folder))
        return name;
    return path;
}

bool InWritableFolder(const PString& path) {
    const std::string name(path.View());
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return dos::FolderWritable(".");
    return dos::FolderWritable(slash == 0 ? "/" : name.substr(0, slash));
}
