#include "chempad/shell/data_places.h"

#include <string>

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

} // namespace

PString DataFileToRead(const PString& name) {
    if (name.Empty() || IsAbsolute(name) || dos::PathExists(std::string(name.View()).c_str()))
        return name;
    for (const std::string& folder : {UserFolder(), SharedFolder()}) {
        if (folder.empty()) continue;
        PString path;
        if (Fits(InFolder(folder, name), path) && dos::PathExists(std::string(path.View()).c_str()))
            return path;
    }
    return name;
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
