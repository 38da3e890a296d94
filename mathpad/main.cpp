// mathpad: geometry and trigonometry for secondary-school pupils.
#include "mathpad/shell/shell.h"
#include "panekit/platform/harness.h"

namespace {

const char kOwnSettings[] =
    "  MATHPAD_TEACHER_PASSWORD=PASSWORD\n"
    "                             the teacher password (Ctrl+P) instead of the shipped one\n"
    "  /etc/panekit-tutors/       the teacher password's settings file, when set there\n";

} // namespace

int main(int argc, char** argv) {
    platform::StartPlatform(argc, argv, "mathpad", "1.0", kOwnSettings);
    StartMathpad();
}
