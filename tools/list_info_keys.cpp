// Writes every key chempad asks CH-INFO.PTC for, gathered from the program's own tables, as a
// key list for make_info_file (UTF-8, one key a line, "# " before each table's keys), and the
// names the search gives to elements: "symbol" or "latin", a tab, the table's or today's symbol
// or the Latin name, a tab and the element's key, one a line.
//   list_info_keys KEYS.TXT [ELEMENT-NAMES.TXT]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "chempad/elements/atomic_weights.h"
#include "chempad/elements/element_table.h"
#include "chempad/shell/info_keys.h"
#include "panekit/platform/mazovia.h"

namespace {

// Written beside the target and renamed, so a failed run leaves no half list behind.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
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

std::string KeyList(const InfoKey* keys, int count) {
    std::string text;
    const char* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (group != keys[i].askedBy) {
            group = keys[i].askedBy;
            text += std::string("# Asked for by ") + group + "\n";
        }
        text += mazovia::ToUtf8(keys[i].key->View()) + "\n";
    }
    return text;
}

std::string ElementNames() {
    std::string text;
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& element = ElementByNumber(n);
        const std::string key = "\t" + mazovia::ToUtf8(element.name.View()) + "\n";
        text += "symbol\t" + mazovia::ToUtf8(element.symbol.View()) + key;
        if (element.symbol.View() != kAtomicWeights[n - 1].symbol)
            text += std::string("symbol\t") + kAtomicWeights[n - 1].symbol + key;
        text += "latin\t" + mazovia::ToUtf8(element.latinName.View()) + key;
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: list_info_keys KEYS.TXT [ELEMENT-NAMES.TXT]\n");
        return 2;
    }
    static InfoKey keys[kMaxInfoKeys];
    const int count = GatherInfoKeys(keys, kMaxInfoKeys);
    if (count >= kMaxInfoKeys) {
        std::fprintf(stderr, "list_info_keys: more than %d keys; raise kMaxInfoKeys\n",
                     kMaxInfoKeys - 1);
        return 1;
    }
    for (int i = 1; i < argc; ++i)
        if (!WriteWhole(argv[i], i == 1 ? KeyList(keys, count) : ElementNames())) {
            std::fprintf(stderr, "list_info_keys: %s: cannot be written\n", argv[i]);
            return 2;
        }
    return 0;
}
