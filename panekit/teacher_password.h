// The teacher password: where it is set, checking what is typed against its hash, and the lock
// that a setting which cannot be used puts on teacher mode for the whole run.
#pragma once

#include <cstdint>

#include "panekit/field_setting.h"
#include "panekit/pane.h"
#include "panekit/platform/password_hash.h"
#include "panekit/pstring.h"

struct TeacherPasswordSetting {
    // Names the settings file ("<program>-teacher-password") and the lines on stderr.
    const char* program;
    // The environment variable (for a single-user machine) and the field the password is
    // typed into.
    FieldSetting field;
    // The shipped password, unscrambled when a check needs it.
    PString (*shipped)();
};

enum class TeacherLock : uint8_t {
    kOpen,
    kVariableUnusable, // the environment's password could never be typed into the field
    kFileOthersMayChange,
    kFileUnreadable,
    kFileWithoutHash, // no line crypt(3) can check a password against
};

// Where the password of this run comes from, found once at start. The programs declare it as
// a global.
struct TeacherKey {
    TeacherLock lock = TeacherLock::kOpen;
    // The administrator's settings file holds the hash; then the environment is not read.
    bool fromFile = false;
    dos::PasswordHash fileHash;
};

// The settings file (the first folder of SettingsFolders holding one), else the environment,
// else the shipped password. A file or variable that cannot be used locks teacher mode; each
// lock and each ignored variable gives one line on stderr.
void LoadTeacherPassword(const TeacherPasswordSetting& setting, TeacherKey& key);
// Whether the typed text opens teacher mode: never while locked, never when empty.
bool TeacherPasswordRight(const PString& typed, const TeacherPasswordSetting& setting,
                          const TeacherKey& key);
// The warning box at start that says teacher mode is locked, and why; nothing when it is not.
void ShowTeacherLock(int x, int y, const TeacherKey& key, Pane& pane);
// `<program> --set-teacher-password`: asks twice on the terminal, without echo, and stores the
// hash in the first settings folder. Returns the exit code.
int SetTeacherPasswordCommand(const TeacherPasswordSetting& setting);
