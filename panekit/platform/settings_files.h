// Settings only an administrator may change: the folders they live in and the check a file
// there must pass before the programs believe it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dos {

// Names a folder used instead of the usual ones (for tests, or an install of its own). It is
// safe to leave to anyone: a file found there must still pass the administrator check.
constexpr const char* kSettingsFolderVariable = "PANEKIT_TUTORS_SETTINGS";

// PANEKIT_TUTORS_SETTINGS alone when it is set and absolute; else /etc/panekit-tutors, then
// <prefix>/etc/panekit-tutors when the program runs from <prefix>/bin.
std::vector<std::string> SettingsFolders();

enum class SettingFileState : uint8_t {
    kMissing,
    kUsable,
    kOthersMayChange, // not the administrator's alone: owned by another user, or writable by one
    kUnreadable,      // there, but not a regular file that can be read
};

// The file's first line that is neither empty nor a "#" comment, without its end, when only
// the administrator (root) can change the file and its folder.
SettingFileState ReadAdminSetting(const std::string& path, std::string& line);

} // namespace dos
