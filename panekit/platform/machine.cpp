// Facts of the machine in DOS terms: disks, system version, equipment, CMOS, BIOS date.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>

#include "panekit/platform/system.h"

namespace dos {

namespace {

// Drive 0 and C are the file systems of the current directory and of the root; A and B are
// floppies this machine does not have; other letters are not ready.
const char* DrivePath(int drive) {
    if (drive == 0) return ".";
    if (drive == 3) return "/";
    return nullptr;
}

bool DriveStats(int drive, struct statvfs& out) {
    const char* path = DrivePath(drive);
    return path && statvfs(path, &out) == 0;
}

long long MemoryTotalKb() {
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return 0;
    char line[128];
    long long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "MemTotal: %lld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

uint8_t keyboardFlags = 0;

} // namespace

int64_t DiskFree(int drive) {
    struct statvfs st;
    if (!DriveStats(drive, st)) return -1;
    return static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize);
}

int64_t DiskSize(int drive) {
    struct statvfs st;
    if (!DriveStats(drive, st)) return -1;
    return static_cast<int64_t>(st.f_blocks) * static_cast<int64_t>(st.f_frsize);
}

Version DosVersion() {
    struct utsname u;
    Version v{0, 0};
    if (uname(&u) == 0) std::sscanf(u.release, "%d.%d", &v.major, &v.minor);
    return v;
}

bool FileExists(const char* name) {
    struct stat st;
    return name && stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// Bit 1: maths coprocessor (every machine this runs on has one); bits 4-5: colour display.
// No floppies and no modem (bit 13).
uint16_t EquipmentWord() {
    return 0x0022;
}

uint8_t ReadCmos(uint8_t reg) {
    long long extendedKb = MemoryTotalKb() - 1024;
    if (extendedKb < 0) extendedKb = 0;
    // The registers hold 16 bits, as on the machines that had them.
    if (extendedKb > 0xFFFF) extendedKb = 0xFFFF;
    switch (reg) {
    case 0x10:
        return 0x00; // no floppy drives
    case 0x15:
        return 0x80; // 640 KB base memory
    case 0x16:
        return 0x02;
    case 0x17:
    case 0x30:
        return static_cast<uint8_t>(extendedKb & 0xFF);
    case 0x18:
    case 0x31:
        return static_cast<uint8_t>(extendedKb >> 8);
    default:
        return 0;
    }
}

// MM/DD/YY from the firmware's table when it can be read.
void BiosDate(char out[8]) {
    std::memcpy(out, "01/01/20", 8);
    FILE* f = std::fopen("/sys/class/dmi/id/bios_date", "r");
    if (!f) return;
    int month = 0, day = 0, year = 0;
    if (std::fscanf(f, "%d/%d/%d", &month, &day, &year) == 3 && month >= 1 && month <= 12 &&
        day >= 1 && day <= 31 && year >= 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, year % 100);
        std::memcpy(out, text, 8);
    }
    std::fclose(f);
}

uint8_t KeyboardFlags() {
    return keyboardFlags;
}

void SetKeyboardFlags(uint8_t flags) {
    keyboardFlags = flags;
}

} // namespace dos
