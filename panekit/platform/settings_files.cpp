#include "panekit/platform/settings_files.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "panekit/platform/file_read.h"
#include "panekit/platform/host_folders.h"

namespace dos {

namespace {

constexpr const char* kSystemFolder = "/etc/panekit-tutors";
// Room for one hash line and a comment or two: a larger file is no settings file of ours.
constexpr long kMostSettingBytes = 4096;

bool OnlyRootMayChange(const struct stat& st) {
    return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::vector<std::string> SettingsFolders() {
    const char* chosen = std::getenv(kSettingsFolderVariable);
    if (chosen && chosen[0] == '/') return {chosen};
    std::vector<std::string> folders = {kSystemFolder};
    const std::string program = ProgramFolder();
    const size_t bin = program.rfind("/bin");
    if (bin != std::string::npos && bin + 4 == program.size())
        folders.push_back(program.substr(0, bin) + kSystemFolder);
    return folders;
}

SettingFileState ReadAdminSetting(const std::string& path, std::string& line) {
    line.clear();
    struct stat st;
    // Only a name that is not there is missing: a folder that may not be searched hides a file
    // that may well be there, and must not let the program fall back to another password.
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? SettingFileState::kMissing
                                                   : SettingFileState::kUnreadable;
    char bytes[kMostSettingBytes];
    long size = 0;
    if (ReadRegularFile(path.c_str(), bytes, sizeof bytes, size) != ReadFailure::kNone)
        return SettingFileState::kUnreadable;
    // The link, the file it names and the folder all belong to the administrator alone.
    struct stat file, folder;
    if (::stat(path.c_str(), &file) != 0 || ::stat(FolderOf(path).c_str(), &folder) != 0)
        return SettingFileState::kUnreadable;
    if (!OnlyRootMayChange(file) || !OnlyRootMayChange(folder) ||
        (S_ISLNK(st.st_mode) && st.st_uid != 0))
        return SettingFileState::kOthersMayChange;
    std::string_view text(bytes, static_cast<size_t>(size));
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        std::string_view candidate = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!candidate.empty() && (candidate.back() == ' ' || candidate.back() == '\t'))
            candidate.remove_suffix(1);
        if (candidate.empty() || candidate[0] == '#') continue;
        line = candidate;
        break;
    }
    return SettingFileState::kUsable;
}

} // namespace dos
