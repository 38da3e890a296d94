// Writes every key chempad asks CH-INFO.PTC for, gathered from the program's own tables, as a
// key list for make_info_file (UTF-8, one key a line, "# " before each table's keys).
//   list_info_keys OUT.TXT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "chempad/shell/info_keys.h"
#include "panekit/platform/mazovia.h"

namespace {

bool WriteKeys(const std::string& path, const InfoKey* keys, int count) {
    // Written beside the target and renamed, so a failed run leaves no half list behind.
    const std::string temp = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const char* group = nullptr;
        for (int i = 0; i < count; ++i) {
            if (group != keys[i].askedBy) {
                group = keys[i].askedBy;
                out << "# Asked for by " << group << "\n";
            }
            out << mazovia::ToUtf8(keys[i].key->View()) << "\n";
        }
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) std::remove(temp.c_str());
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: list_info_keys OUT.TXT\n");
        return 2;
    }
    static InfoKey keys[kMaxInfoKeys];
    const int count = GatherInfoKeys(keys, kMaxInfoKeys);
    if (count >= kMaxInfoKeys) {
        std::fprintf(stderr, "list_info_keys: more than %d keys; raise kMaxInfoKeys\n",
                     kMaxInfoKeys - 1);
        return 1;
    }
    if (!WriteKeys(argv[1], keys, count)) {
        std::fprintf(stderr, "list_info_keys: %s: cannot be written\n", argv[1]);
        return 2;
    }
    return 0;
}
