#include "panekit/teacher_password.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "panekit/platform/settings_files.h"
#include "panekit/smallboxes.h"

namespace {

constexpr int kBoxLineChars = 42;

std::string FileName(const char* program) {
    return std::string(program) + "-teacher-password";
}

void Lock(TeacherLock lock, const char* program, const std::string& what, const char* why,
          TeacherKey& key) {
    key.lock = lock;
    std::fprintf(stderr, "%s: %s %s; teacher mode is locked for this run\n", program, what.c_str(),
                 why);
}

void Wipe(PString& text) {
    explicit_bzero(text.chars, sizeof text.chars);
    text.length = 0;
}

PString LockReason(TeacherLock lock) {
    switch (lock) {
    case TeacherLock::kVariableUnusable:
        return "Hasła ze zmiennej nie da się wpisać."_mz;
    case TeacherLock::kFileOthersMayChange:
        return "Plik hasła może zmienić nie tylko admin."_mz;
    case TeacherLock::kFileUnreadable:
        return "Nie mogę odczytać pliku hasła."_mz;
    default:
        return "W pliku hasła brak skrótu hasła."_mz;
    }
}

} // namespace

void LoadTeacherPassword(const TeacherPasswordSetting& setting, TeacherKey& key) {
    key = TeacherKey{};
    const char* program = setting.program;
    for (const std::string& folder : dos::SettingsFolders()) {
        const std::string path = folder + "/" + FileName(program);
        std::string line;
        const dos::SettingFileState state = dos::ReadAdminSetting(path, line);
        if (state == dos::SettingFileState::kMissing) continue;
        key.fromFile = true;
        if (state == dos::SettingFileState::kOthersMayChange)
            Lock(TeacherLock::kFileOthersMayChange, program, path,
                 "may be changed by others than root", key);
        else if (state == dos::SettingFileState::kUnreadable)
            Lock(TeacherLock::kFileUnreadable, program, path, "cannot be read", key);
        else if (!dos::UsablePasswordHash(line))
            Lock(TeacherLock::kFileWithoutHash, program, path,
                 "holds no password hash crypt(3) can check", key);
        else
            std::memcpy(key.fileHash.text, line.c_str(), line.size() + 1);
        const char* variable = std::getenv(setting.field.variable);
        if (variable && variable[0])
            std::fprintf(stderr, "%s: %s is not used: %s sets the teacher password\n", program,
                         setting.field.variable, path.c_str());
        return;
    }
    const char* problem = nullptr;
    PString fromVariable = UsableFieldSetting(setting.field, problem);
    Wipe(fromVariable);
    if (problem)
        Lock(TeacherLock::kVariableUnusable, program, setting.field.variable,
             (std::string("is not used (") + problem + ", at most " +
              std::to_string(setting.field.maxLen) + " characters)")
                 .c_str(),
             key);
}

bool TeacherPasswordRight(const PString& typed, const TeacherPasswordSetting& setting,
                          const TeacherKey& key) {
    if (key.lock != TeacherLock::kOpen || typed.Empty()) return false;
    if (key.fromFile) return dos::PasswordMatches(typed.View(), key.fileHash);
    // The environment's or the shipped password is hashed at once, so the check below is the
    // same as against the administrator's hash, and the clear text lives no longer than that.
    const char* problem = nullptr;
    PString expected = UsableFieldSetting(setting.field, problem);
    if (expected.Empty() && !problem) expected = setting.shipped();
    dos::PasswordHash hash;
    const bool hashed = !expected.Empty() && dos::HashPassword(expected.View(), hash);
    Wipe(expected);
    const bool right = hashed && dos::PasswordMatches(typed.View(), hash);
    explicit_bzero(hash.text, sizeof hash.text);
    return right;
}

void ShowTeacherLock(int x, int y, const TeacherKey& key, Pane& pane) {
    if (key.lock == TeacherLock::kOpen) return;
    PString message = "Tryb nauczyciela jest zablokowany."_mz;
    while (message.length < kBoxLineChars)
        message.Append(' ');
    message.Append(LockReason(key.lock));
    ShowWarningBox(x, y, bgi::BLACK, kLeaveDrawn, "Uwaga!"_mz, message, pane);
}
