// The host's folders for a program's data: the program's own folder and the user's data folder.
#pragma once

#include <string>

namespace dos {

// The folder holding the running program's file; empty when the host does not say.
std::string ProgramFolder();
// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or not absolute; empty when
// neither is known.
std::string UserDataHome();
// Makes the folder and any missing parents (new ones private to the user); true when it is
// there afterwards.
bool MakeFolders(const std::string& path);
// Whether new files may be made in the folder now.
bool FolderWritable(const std::string& path);

} // namespace dos
