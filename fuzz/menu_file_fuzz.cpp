// "Ch-Menu.MEN": the extra menu loading any file, showing it as a list and opening an entry
// (or replacing a short file by the sample, after its backup).
#include "chempad/shell/extra_menu.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzSession(true);
    EmptyFuzzFolder();
    WriteFuzzFile("Ch-Menu.MEN", data, size);
    StartFuzzInput();
    QueueFuzzInput("key Down\nkey Down\nkey Up\nkey PgDn\nkey Enter\nkey Enter\nkey Esc\n");
    ExtraMenu(99, 99);
    return 0;
}
