// The system-information dialog and its disk panel: machine facts and a drive's space.
#include "panekit/sysinfo.h"

#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/gauge.h"
#include "panekit/helpers.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/smallboxes.h"
#include "panekit/text.h"

const PString FloppyTypeNames[5] = {
    PString("Not installed"), PString("5 1/4\" 360 KB"), PString("5 1/4\" 1.2 MB"),
    PString("3.5\" 720 KB"),  PString("3.5\" 1.44 MB"),
};

namespace {

constexpr uint8_t kCaptionKey = 0x5B;

consteval PString Scrambled(PString plain) {
    for (int i = 0; i < plain.length; ++i)
        plain.chars[i] = static_cast<char>(static_cast<uint8_t>(plain.chars[i]) + kCaptionKey);
    return plain;
}

constexpr PString kStoredCaption = Scrambled(PString("&OK"));

// The disk panel's gauge, reserved once for every opening of the dialog.
Gauge diskGauge;

PString ButtonCaption() {
    PString out;
    Unscramble(out, kStoredCaption, kCaptionKey, 1);
    return out;
}

void AppendInt(PString& out, int32_t n) {
    PString digits;
    IntText(digits, n);
    out.Append(digits);
}

// Decimal digits of a non-negative count; at most 19 for 64 bits.
PString Digits(int64_t bytes) {
    char reversed[20];
    int n = 0;
    uint64_t v = static_cast<uint64_t>(bytes);
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    PString out;
    while (n > 0)
        out.Append(reversed[--n]);
    return out;
}

// "{ 0 KB }" below a thousand; above, the leading digits of the largest unit that leaves at
// most a few of them, and one more digit after the comma from MB on.
PString ShortText(const PString& digits) {
    int n = digits.length;
    PString out("{ ");
    if (n <= 3) return PString("{ 0 KB }");
    if (n <= 6) {
        out.Append(SubPString(digits, 1, n - 3));
        out.Append(" KB }");
        return out;
    }
    int whole = n <= 10 ? n - 6 : n <= 12 ? n - 9 : n - 12;
    const char* unit = n <= 10 ? " MB }" : n <= 12 ? " GB }" : " TB }";
    out.Append(SubPString(digits, 1, whole));
    out.Append(',');
    out.Append(SubPString(digits, whole + 1, 1));
    out.Append(unit);
    return out;
}

PString LongText(const char* label, const PString& digits) {
    PString out(label);
    int n = digits.length;
    for (int i = 1; i <= n; ++i) {
        out.Append(static_cast<char>(digits.At(i)));
        if (i < n && (n - i) % 3 == 0) out.Append(',');
    }
    out.Append(" Bytes");
    return out;
}

void DrawGroupFrame(int x, int y, int w, int h, const char* title, Pane& pane) {
    PlaceGroup(x, y, w, h, pane);
    DrawGroup(pane);
    GroupTitle(PString(title), pane);
}

void DrawInfoTexts(int x, int y, Pane& pane) {
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::BLACK, pane);
    uint16_t equipment = dos::EquipmentWord();
    PString text("Card: ");
    text.Append(bgi::getmodename(bgi::getgraphmode()));
    DrawText(x + 75, y + 49, text, pane);
    PString yesNo;
    YesNoText(yesNo, equipment & 0x0002, pane);
    DrawText(x + 19, y + 62, PString("CoProcessor: ") + yesNo, pane);
    YesNoText(yesNo, equipment & 0x2000, pane);
    DrawText(x + 67, y + 75, PString("Modem: ") + yesNo, pane);
}

void DrawMemoryTexts(int x, int y, Pane& pane) {
    int base = dos::ReadCmos(0x15) + 256 * dos::ReadCmos(0x16);
    int extended = dos::ReadCmos(0x17) + 256 * dos::ReadCmos(0x18);
    PString text("Base Memory: ");
    AppendInt(text, base);
    DrawText(x + 55, y + 111, text, pane);
    text = PString("Extended Memory: ");
    AppendInt(text, extended);
    DrawText(x + 24, y + 125, text, pane);
}

void DrawFloppyTexts(int x, int y, Pane& pane) {
    uint8_t types = dos::ReadCmos(0x10);
    int first = types >> 4, second = types & 0x0F;
    if (first < 5)
        DrawText(x + 19, y + 165, PString("1st FDD type: ") + FloppyTypeNames[first], pane);
    if (second < 5)
        DrawText(x + 19, y + 178, PString("2nd FDD type: ") + FloppyTypeNames[second], pane);
}

// The system's own version as major.minor.
void DrawOtherTexts(int x, int y, Pane& pane) {
    char date[8];
    dos::BiosDate(date);
    PString text("Bios: ");
    text.Append(std::string_view(date, 8));
    DrawText(x + 308, y + 165, text, pane);
    dos::Version version = dos::DosVersion();
    text = PString("OS ver: ");
    AppendInt(text, version.major);
    text.Append('.');
    AppendInt(text, version.minor);
    DrawText(x + 293, y + 178, text, pane);
}

bool ClickOnButton(int x, int y) {
    return ClickedInBox(x, y, kSystemInfoButtonBox);
}

// Drive 1..26 of a letter key in either case, 0 for any other key.
int DriveOfKey(int key) {
    if (key >= 'a' && key <= 'z') return key - 'a' + 1;
    if (key >= 'A' && key <= 'Z') return key - 'A' + 1;
    return 0;
}

} // namespace

void DiskFreeTexts(int64_t bytes, PString& shortText, PString& longText) {
    if (bytes < 0) {
        shortText = PString("{ 0 KB }");
        longText = PString("Disk is not ready !!!!");
        return;
    }
    PString digits = Digits(bytes);
    shortText = ShortText(digits);
    longText = LongText("DiskFree: ", digits);
}

void DiskSizeTexts(int64_t bytes, PString& shortText, PString& longText) {
    if (bytes < 0) {
        shortText = PString();
        longText = PString();
        return;
    }
    PString digits = Digits(bytes);
    shortText = ShortText(digits);
    longText = LongText("DiskSize: ", digits);
}

int DiskFreePercent(int64_t free, int64_t size) {
    if (free < 0 || size <= 0) return 0;
    if (free >= size) return 100;
    long double share = static_cast<long double>(free) * 100.0L / static_cast<long double>(size);
    return static_cast<int>(share + 0.5L);
}

void ShowDiskPanel(int x, int y, int drive, Pane& pane) {
    int64_t free = dos::DiskFree(drive);
    int64_t size = dos::DiskSize(drive);
    PString freeShort, freeLong, sizeShort, sizeLong;
    DiskFreeTexts(free, freeShort, freeLong);
    DiskSizeTexts(size, sizeShort, sizeLong);

    FillBox(x, y, 377, 63, bgi::LIGHTGRAY, pane);
    DrawBullet(x + 14, y + 12, 8, bgi::BLUE);
    DrawBullet(x + 14, y + 44, 8, bgi::RED);
    SetTextStyleColor(bgi::DEFAULT_FONT, 0, 1, bgi::WHITE, pane);
    DrawText(x + 29, y + 7, sizeLong, pane);
    bgi::setcolor(free < 0 ? bgi::RED : bgi::WHITE);
    DrawText(x + 29, y + 39, freeLong, pane);
    bgi::setcolor(bgi::BLACK);
    DrawText(x + 99, y + 19, sizeShort, pane);
    DrawText(x + 99, y + 51, freeShort, pane);

    // The whole disk in blue, then the free part in red over it.
    GaugeInit(x + 44, y + 69, 200, bgi::LIGHTGRAY, diskGauge);
    GaugeShowH(100, PString("      "), diskGauge);
    GaugeInit(x + 44, y + 69, 200, bgi::LIGHTGRAY, diskGauge);
    GaugeSetColor(bgi::RED, diskGauge);
    GaugeShowH(DiskFreePercent(free, size), PString("%   "), diskGauge);
}

void RunSystemInfo(int x, int y, bgi::Color frameColor, bgi::Color closeColor, Pane& pane) {
    OpenPane(0, x, y, 459, 345, {.frameColor = frameColor}, PString("Information"), pane);
    ConfineMouse(x, y, 459, 325);
    PaneStatusLine(PString("Alt+O - Exit      A..Z - Change driver"), pane);

    DrawGroupFrame(x + 9, y + 39, 334, 49, "Info", pane);
    DrawInfoTexts(x, y, pane);
    DrawGroupFrame(x + 9, y + 99, 439, 39, "Memory", pane);
    DrawMemoryTexts(x, y, pane);
    DrawGroupFrame(x + 9, y + 150, 266, 44, "Floppy Disk", pane);
    DrawFloppyTexts(x, y, pane);
    DrawGroupFrame(x + 283, y + 150, 166, 44, "Other", pane);
    DrawOtherTexts(x, y, pane);
    DrawGroupFrame(x + 9, y + 205, 439, 109, "HardDisk(s):", pane);
    ShowDiskPanel(x + 22, y + 212, 0, pane);

    OkButton(x + 355, y + 39, 66, 0, 0, ButtonCaption(), pane);
    ShowMouse();
    const auto click = [&] { return ClickOnButton(x, y) ? LoopStep::kDone : LoopStep::kWaitOn; };
    const auto key = [&](int k) {
        if (k == kKeyEsc || k == kKeyEnter || k == AltKey('O') || k == kKeyCtrlQ)
            return LoopStep::kDone;
        const int drive = DriveOfKey(k);
        if (drive == 0) return LoopStep::kWaitOn;
        HideMouse();
        ShowDiskPanel(x + 22, y + 212, drive, pane);
        ShowMouse();
        return LoopStep::kWaitOn;
    };
    RunModalLoop({.keys = LoopKeys::kCode}, NoIdleWork, click, key);
    HideMouse();
    OkButton(x + 355, y + 39, 66, 0, 1, ButtonCaption(), pane);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
