#include "fuzz/fuzz_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "chempad/shell/kit_texts.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/headless/headless_backend.h"
#include "panekit/platform/internal/script.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostRefills = 1000;

int refills = 0;

void Refill() {
    if (++refills > kMostRefills) {
        std::fprintf(stderr, "stuck: a screen took %d times Esc and Enter without returning\n",
                     kMostRefills);
        std::abort();
    }
    QueueFuzzInput("key Esc\nkey Enter\n");
}

} // namespace

void StartFuzzSession(bool chempadRules) {
    static bool started = false;
    if (started) return;
    started = true;
    static char name[] = "fuzz";
    static char headless[] = "--headless";
    static char clock[] = "--clock=2024-03-15 10:30:00.00";
    static char* argv[] = {name, headless, clock, nullptr};
    platform::StartPlatform(3, argv, "fuzz", "fuzz");
    platform::SetOutOfInputHandler(Refill);
    int driver = 0, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    if (chempadRules) {
        SetProgramTexts(ChempadKitTexts());
        SetInputLineRules(ChempadInputLineRules());
    }
}

void QueueFuzzInput(std::string_view script) {
    std::string error;
    if (!platform::QueueScript(script, error)) {
        std::fprintf(stderr, "fuzz input script: %s\n", error.c_str());
        std::abort();
    }
}

void StartFuzzInput() {
    platform::ClearScript();
    refills = 0;
}

std::string EmptyFuzzFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("panekit-fuzz-" + std::to_string(getpid()));
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        fs::remove_all(entry.path(), ignored);
    fs::current_path(folder, ignored);
    return folder.string();
}

void WriteFuzzFile(const char* name, const uint8_t* data, size_t size) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
