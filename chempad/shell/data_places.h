// Where chempad's data files are read from and where the files it writes go.
#pragma once

#include "panekit/pstring.h"

// The name in the first place that holds it: the working folder (so a folder a teacher
// prepared keeps working), the user's data folder, then the installed share folder. A name
// found nowhere stays as it is, in the working folder; an absolute name is never looked up.
// CH-INFO.PTC, which the program never writes, goes on past a copy that cannot be read (refused
// for its bytes, or without read permission) to the next readable one; the files it writes
// are read where their samples and backups go.
PString DataFileToRead(const PString& name);
// The name in the first place that holds it, readable or not (whose problems a warning names).
PString DataFileFound(const PString& name);
// The name in each place it is looked for, in that order (working folder, user's data folder,
// installed folder): the count filled in.
int DataFilePlaces(const PString& name, PString (&out)[3]);
// Where a new data file goes: the working folder when files may be made there, else the
// user's data folder (made when missing).
PString DataFileToWrite(const PString& name);
// Whether the folder holding the file takes new files (a backup, a file replacing it).
bool InWritableFolder(const PString& path);
