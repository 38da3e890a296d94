#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "panekit/platform/file_write.h"
#include "panekit/platform/secret_line.h"
#include "panekit/platform/settings_files.h"
#include "panekit/teacher_password.h"

namespace {

constexpr int kExitStored = 0;
constexpr int kExitRefused = 1;

struct Secret {
    std::string text;
    ~Secret() { explicit_bzero(text.data(), text.size()); }
};

const char* WriteReason(dos::WriteFailure failure) {
    switch (failure) {
    case dos::WriteFailure::kNoSpace:
        return "the disk is full";
    case dos::WriteFailure::kNoPermission:
        return "no permission to write there (run it as the administrator)";
    case dos::WriteFailure::kBadName:
        return "the name is too long";
    default:
        return "an input/output error";
    }
}

} // namespace

int SetTeacherPasswordCommand(const TeacherPasswordSetting& setting) {
    const char* program = setting.program;
    const std::string folder = dos::SettingsFolders().front();
    const std::string path = folder + "/" + program + "-teacher-password";
    Secret first, second;
    if (!dos::ReadSecretLine("New teacher password: ", first.text) ||
        !dos::ReadSecretLine("The same again: ", second.text)) {
        std::fprintf(stderr, "%s: no password read; nothing was changed\n", program);
        return kExitRefused;
    }
    if (first.text != second.text) {
        std::fprintf(stderr, "%s: the two passwords differ; nothing was changed\n", program);
        return kExitRefused;
    }
    const char* problem = nullptr;
    PString typable = TypableFieldText(first.text, setting.field, problem);
    explicit_bzero(typable.chars, sizeof typable.chars);
    if (first.text.empty() || problem) {
        std::fprintf(stderr, "%s: the password is not used (%s, at most %d characters)\n", program,
                     problem ? problem : "it is empty", setting.field.maxLen);
        return kExitRefused;
    }
    dos::PasswordHash hash;
    if (!dos::HashPassword(first.text, hash)) {
        std::fprintf(stderr, "%s: the system could not hash the password\n", program);
        return kExitRefused;
    }
    // Everyone may read it (the programs run as the pupils); only the administrator may change it.
    const bool made = ::mkdir(folder.c_str(), 0755) == 0;
    // A new folder is readable by all whatever the administrator's umask.
    if (made) ::chmod(folder.c_str(), 0755);
    if (!made && errno != EEXIST) {
        std::fprintf(stderr, "%s: cannot make %s: %s\n", program, folder.c_str(),
                     std::strerror(errno));
        return kExitRefused;
    }
    dos::WholeFile file;
    if (dos::BeginWholeFile(path.c_str(), file)) {
        file.mode = 0644;
        dos::WriteWholeBytes(std::string("# The teacher password of ") + program +
                                 ", as crypt(3) hashes it; written by " + program +
                                 " --set-teacher-password.\n",
                             file);
        dos::WriteWholeBytes(hash.text, file);
        dos::WriteWholeBytes("\n", file);
    }
    explicit_bzero(hash.text, sizeof hash.text);
    const dos::WriteFailure failure = dos::FinishWholeFile(true, file);
    if (failure != dos::WriteFailure::kNone) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", program, path.c_str(),
                     WriteReason(failure));
        return kExitRefused;
    }
    std::fprintf(stderr, "%s: the teacher password is stored in %s\n", program, path.c_str());
    return kExitStored;
}
