// DOS, BIOS and mouse-driver services, in portable form.
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {

// Keyboard: a key waits, or read one character; an extended key reads as 0, then its scan code.
bool KeyPressed();
uint8_t ReadKey();

// Waits, program end and the clock.
void Delay(int ms);
[[noreturn]] void Halt(int exit_code);

struct Date {
    int year, month, day;
    int dayOfWeek; // 0 = Sunday
};
struct Time {
    int hour, minute, second, hundredths;
};
Date GetDate();
Time GetTime();
// A waiting loop that draws from the clock says when that drawing next changes: when the time
// of day next reaches a multiple of every_ms plus at_ms (a minute display: 60000, 0). A window
// at rest sleeps until then or the next event; nothing else wakes it.
void WakeWhenClockReaches(int every_ms, int at_ms);

// Random numbers, seeded from the clock by Randomize.
void Randomize();
uint32_t Random(uint32_t n);

// Disk space in bytes; -1 for a drive that is not ready. Drive 0 is the current one, 1 = A, 3 = C.
int64_t DiskFree(int drive);
int64_t DiskSize(int drive);

struct Version {
    int major, minor;
};
Version DosVersion();

bool FileExists(const char* name);

// Mouse driver, interrupt 33h functions 0, 3, 7 and 8.
int MouseReset();
void MouseStatus(int& x, int& y, int& buttons);
void MouseXLimits(int min_x, int max_x);
void MouseYLimits(int min_y, int max_y);

// Machine facts.
uint16_t EquipmentWord();
uint8_t ReadCmos(uint8_t reg);
void BiosDate(char out[8]);
uint8_t KeyboardFlags();
void SetKeyboardFlags(uint8_t flags);

// Text-mode console, before graphics start.
void ConsoleClear();
void ConsoleTextColor(int color);
void ConsoleBackColor(int color);
void ConsoleWrite(std::string_view mazovia);
void ConsoleWriteLine(std::string_view mazovia);

} // namespace dos
