// The system-information dialog, its disk panel and the kit's small boxes.
#include <gtest/gtest.h>

#include "tests/support/trace_capture.h"

#include <cstdint>
#include <string>
#include <vector>

#include "mathpad/shell/kit_texts.h"
#include "panekit/mouse.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/platform/system.h"
#include "panekit/program_texts.h"
#include "panekit/smallboxes.h"
#include "panekit/sysinfo.h"
#include "tests/support/each_program.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"

namespace {

class ToolsTest : public QueuedInputTest {
  protected:
    Pane pane;
};

using ToolsEachProgram = UnderEachProgram<ToolsTest>;
INSTANTIATE_TEST_SUITE_P(BothPrograms, ToolsEachProgram, EachProgram(), ProgramName);

// ---- Disk panel texts ----

struct DiskTextRow {
    int64_t bytes;
    bool size; // the size texts, else the free-space texts
    const char* shortText;
    const char* longText;
};

TEST(DiskTexts, ShortAndLongFormsByDigitCount) {
    const DiskTextRow rows[] = {
        {0, false, "{ 0 KB }", "DiskFree: 0 Bytes"},
        {999, false, "{ 0 KB }", "DiskFree: 999 Bytes"},
        {1000, false, "{ 1 KB }", "DiskFree: 1,000 Bytes"},
        {12345, false, "{ 12 KB }", "DiskFree: 12,345 Bytes"},
        {999999, false, "{ 999 KB }", "DiskFree: 999,999 Bytes"},
        {1457664, false, "{ 1,4 MB }", "DiskFree: 1,457,664 Bytes"},
        {21309440, true, "{ 21,3 MB }", "DiskSize: 21,309,440 Bytes"},
        {9999999999, true, "{ 9999,9 MB }", "DiskSize: 9,999,999,999 Bytes"},
        {12345678901, true, "{ 12,3 GB }", "DiskSize: 12,345,678,901 Bytes"},
        {500107862016, true, "{ 500,1 GB }", "DiskSize: 500,107,862,016 Bytes"},
        {500107862016, false, "{ 500,1 GB }", "DiskFree: 500,107,862,016 Bytes"},
        {4000787030016, true, "{ 4,0 TB }", "DiskSize: 4,000,787,030,016 Bytes"},
        {INT64_MAX, true, "{ 9223372,0 TB }", "DiskSize: 9,223,372,036,854,775,807 Bytes"},
        {512, true, "{ 0 KB }", "DiskSize: 512 Bytes"},
        {-1, false, "{ 0 KB }", "Disk is not ready !!!!"},
        {-1, true, "", ""},
    };
    for (const auto& row : rows) {
        PString shortText, longText;
        if (row.size)
            DiskSizeTexts(row.bytes, shortText, longText);
        else
            DiskFreeTexts(row.bytes, shortText, longText);
        EXPECT_EQ(shortText.View(), row.shortText) << row.bytes;
        EXPECT_EQ(longText.View(), row.longText) << row.bytes;
    }
}

TEST(DiskTexts, FreeShareIsSafeForEmptyAndMissingDrives) {
    struct Row {
        int64_t free, size;
        int percent;
    } rows[] = {
        // {1, 200}: half a percent rounds up.
        {50, 100, 50}, {1, 3, 33},  {2, 3, 67},   {1, 200, 1},     {0, 100, 0},
        {5, 0, 0},     {-1, -1, 0}, {-1, 100, 0}, {200, 100, 100}, {INT64_MAX / 2, INT64_MAX, 50},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DiskFreePercent(row.free, row.size), row.percent)
            << row.free << " of " << row.size;
}

TEST(DiskTexts, FloppyTypeNames) {
    const char* names[] = {"Not installed", "5 1/4\" 360 KB", "5 1/4\" 1.2 MB", "3.5\" 720 KB",
                           "3.5\" 1.44 MB"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FloppyTypeNames[i].View(), names[i]) << i;
}

// ---- Disk panel on screen ----

constexpr int kPanelX = 166, kPanelY = 254;
constexpr int kDriveE = 5; // no such drive on this platform

TEST_F(ToolsTest, NotReadyDriveShowsItsMessageInRedAndNoSize) {
    auto texts = TextLinesOf([&] { ShowDiskPanel(kPanelX, kPanelY, kDriveE, pane); });
    EXPECT_TRUE(Drawn(texts, TextLine(kPanelX + 29, kPanelY + 39, 4, "Disk is not ready !!!!")));
    EXPECT_TRUE(Drawn(texts, TextLine(kPanelX + 29, kPanelY + 7, 15, "")));
    EXPECT_TRUE(Drawn(texts, TextLine(kPanelX + 144, kPanelY + 87, 0, "0%   ")));
    EXPECT_GT(CountColor(kPanelX + 29, kPanelY + 39, kPanelX + 29 + 8 * 22, kPanelY + 46, 4), 50);
    // The whole-disk bar stays blue: no red share over it.
    EXPECT_EQ(bgi::getpixel(kPanelX + 46, kPanelY + 71), 1);
}

TEST_F(ToolsTest, ReadyDriveShowsItsTextsInWhite) {
    int64_t size = dos::DiskSize(0);
    ASSERT_GE(dos::DiskFree(0), 0);
    PString sizeShort, sizeLong;
    DiskSizeTexts(size, sizeShort, sizeLong);
    auto texts = TextLinesOf([&] { ShowDiskPanel(kPanelX, kPanelY, 0, pane); });
    EXPECT_TRUE(
        Drawn(texts, TextLine(kPanelX + 29, kPanelY + 7, 15, std::string(sizeLong.View()))));
    EXPECT_TRUE(
        Drawn(texts, TextLine(kPanelX + 99, kPanelY + 19, 0, std::string(sizeShort.View()))));
    // Other tests write files meanwhile, so the free bytes are read back from what was drawn.
    const std::string freeAt = TextLine(kPanelX + 29, kPanelY + 39, 15, "DiskFree: ");
    const std::string shortAt = TextLine(kPanelX + 99, kPanelY + 51, 0, "{ ");
    auto drawnStartingWith = [&](const std::string& line) {
        const std::string prefix = line.substr(0, line.size() - 1); // without the closing quote
        for (const std::string& t : texts)
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(drawnStartingWith(freeAt));
    EXPECT_TRUE(drawnStartingWith(shortAt));
    EXPECT_EQ(CountColor(kPanelX, kPanelY, kPanelX + 377, kPanelY + 63, 4),
              CountColor(kPanelX + 6, kPanelY + 36, kPanelX + 22, kPanelY + 52, 4))
        << "red only in the free-space bullet";
}

// ---- System information dialog ----

constexpr int kInfoX = 144, kInfoY = 42;

TEST_F(ToolsTest, SystemInfoShowsMemoryFloppiesAndVersion) {
    QueueInput("key Esc\n");
    auto texts =
        TextLinesOf([&] { RunSystemInfo(kInfoX, kInfoY, bgi::LIGHTBLUE, kLeaveDrawn, pane); });
    EXPECT_TRUE(Drawn(texts, TextLine(kInfoX + 55, kInfoY + 111, 0, "Base Memory: 640")));
    // This platform reports no floppy drives (CMOS type 0 for both).
    EXPECT_TRUE(
        Drawn(texts, TextLine(kInfoX + 19, kInfoY + 165, 0, "1st FDD type: Not installed")));
    EXPECT_TRUE(
        Drawn(texts, TextLine(kInfoX + 19, kInfoY + 178, 0, "2nd FDD type: Not installed")));
    EXPECT_TRUE(Drawn(texts, TextLine(kInfoX + 19, kInfoY + 62, 0, "CoProcessor: Yes")));
    EXPECT_TRUE(Drawn(texts, TextLine(kInfoX + 67, kInfoY + 75, 0, "Modem: No")));
    dos::Version v = dos::DosVersion();
    EXPECT_TRUE(Drawn(
        texts, TextLine(kInfoX + 293, kInfoY + 178, 0,
                        "OS ver: " + std::to_string(v.major) + "." + std::to_string(v.minor))));
}

TEST_F(ToolsTest, SystemInfoClosingKeysAndCloseColour) {
    // Ctrl+Q only closes this dialog: the test process goes on.
    for (const char* key : {"key Alt+O\n", "key Ctrl+Q\n", "key Esc\n", "key Enter\n"}) {
        FillScreen(bgi::BLACK);
        QueueInput(key);
        RunSystemInfo(kInfoX, kInfoY, bgi::LIGHTBLUE, bgi::LIGHTGRAY, pane);
        EXPECT_TRUE(platform::ScriptUsedUp()) << key;
        EXPECT_EQ(CountColor(kInfoX, kInfoY, kInfoX + 459, kInfoY + 345, 7), 460 * 346) << key;
    }
}

TEST_F(ToolsTest, SystemInfoLetterSelectsDrive) {
    const int freeX = kInfoX + 22 + 29, freeY = kInfoY + 212 + 39;
    struct Row {
        const char* keys;
        bool notReady;
    } rows[] = {
        {"key Esc\n", false},                   // the current drive
        {"type e\nkey Esc\n", true},            // no drive E
        {"type o\nkey Esc\n", true},            // "o" is drive O, not the button
        {"type e\ntype c\nkey Esc\n", false},   // drive C is ready
        {"type E\ntype C\nkey Alt+O\n", false}, // upper case too
    };
    for (const auto& row : rows) {
        FillScreen(bgi::BLACK);
        QueueInput(row.keys);
        RunSystemInfo(kInfoX, kInfoY, bgi::LIGHTBLUE, kLeaveDrawn, pane);
        EXPECT_TRUE(platform::ScriptUsedUp()) << row.keys;
        int red = CountColor(freeX, freeY, freeX + 8 * 22, freeY + 7, 4);
        EXPECT_EQ(red > 0, row.notReady) << row.keys;
    }
}

// With the mouse driver answering; the other tests run without a mouse.
class ToolsMouseTest : public ToolsTest {
  protected:
    void SetUp() override {
        ToolsTest::SetUp();
        InitMouse();
        ASSERT_EQ(MousePresent, 1);
    }
    void TearDown() override {
        HideMouse();
        MousePresent = 0;
        ToolsTest::TearDown();
    }
};

TEST_F(ToolsMouseTest, ButtonClicksCloseOnlyInsideTheirArea) {
    struct Row {
        int dx, dy;
        bool closes;
    } rows[] = {{351, 39, true},  {418, 64, true},  {385, 50, true},
                {350, 50, false}, {419, 50, false}, {385, 65, false}};
    for (const auto& row : rows) {
        // The Esc after the click is read only when the click did not close the dialog.
        std::string keys = "click " + std::to_string(kInfoX + row.dx) + " " +
                           std::to_string(kInfoY + row.dy) + "\nwait 50\nkey Esc\n";
        QueueInput(keys.c_str());
        RunSystemInfo(kInfoX, kInfoY, bgi::LIGHTBLUE, kLeaveDrawn, pane);
        EXPECT_EQ(platform::ScriptUsedUp(), !row.closes) << row.dx << "," << row.dy;
        ClearInput();
    }
    // The about box's button.
    QueueInput("wait 100\nclick 270 289\n");
    ShowAboutBox(165, 150, bgi::BLUE, kLeaveDrawn, {}, pane);
}

// ---- Small boxes ----

constexpr int kBoxX = 150, kBoxY = 120;

TEST_F(ToolsTest, MessageBoxHeightFollowsMessageLength) {
    struct Row {
        int length, height;
    } rows[] = {{0, 106}, {42, 106}, {43, 116}, {86, 116}, {87, 127}, {200, 127}};
    for (const auto& row : rows) {
        QueueInput("key Enter\n");
        ShowWarningBox(kBoxX, kBoxY, bgi::BLACK, kLeaveDrawn, PString(),
                       PString(std::string(row.length, 'x')), pane);
        EXPECT_EQ(pane.h, row.height) << row.length;
        EXPECT_EQ(pane.w, 422);
    }
}

TEST_F(ToolsTest, WarningBoxSplitsItsMessageAndTakesDefaults) {
    std::string message = std::string(42, 'a') + std::string(42, 'b') + "cc";
    QueueInput("key o\n");
    auto texts = TextLinesOf([&] {
        ShowWarningBox(kBoxX, kBoxY, bgi::BLACK, kLeaveDrawn, PString(), PString(message), pane);
    });
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 69, kBoxY + 44, 0, std::string(42, 'a'))));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 69, kBoxY + 56, 0, std::string(42, 'b'))));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 69, kBoxY + 68, 0, "cc")));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 9, kBoxY + 11, 15, "Warning!")));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 14, kBoxY + 63, 15, "STOP!")));

    QueueInput("key Esc\n");
    texts = TextLinesOf([&] {
        ShowInformationBox(kBoxX, kBoxY, bgi::BLACK, bgi::CYAN, PString(), PString(), pane);
    });
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 9, kBoxY + 11, 15, "Information!")));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 69, kBoxY + 44, 0, "Be careful !!!")));
    EXPECT_EQ(bgi::getpixel(kBoxX + 200, kBoxY + 50), 3) << "closed with colour 3";
}

TEST_F(ToolsTest, BulletIsBlackRingAroundColouredDisc) {
    DrawBullet(100, 100, 8, bgi::RED);
    EXPECT_EQ(bgi::getpixel(100, 100), 4);
    EXPECT_EQ(bgi::getpixel(107, 100), 4);
    EXPECT_EQ(bgi::getpixel(108, 100), 0);
    EXPECT_EQ(bgi::getpixel(100, 92), 0);
    FillScreen(bgi::BLACK);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    bgi::bar(80, 80, 120, 120);
    DrawBullet(100, 100, 8, bgi::BLUE);
    EXPECT_EQ(bgi::getpixel(108, 100), 0);
    EXPECT_EQ(bgi::getpixel(109, 100), 7);
}

constexpr int kAboutX = 165, kAboutY = 150;
constexpr int kEmblemX = kAboutX + 39, kEmblemY = kAboutY + 99;

TEST_F(ToolsTest, AboutBoxEnterCoversTheEmblemHotKeyDoesNot) {
    QueueInput("wait 500\nkey Enter\n");
    ShowAboutBox(kAboutX, kAboutY, bgi::BLUE, kLeaveDrawn, {}, pane);
    EXPECT_EQ(CountColor(kEmblemX - 17, kEmblemY, kEmblemX + 17, kEmblemY, 7), 35);
    EXPECT_EQ(CountColor(kEmblemX - 17, kEmblemY - 17, kEmblemX + 17, kEmblemY + 17, 0), 0);

    QueueInput("wait 500\nkey o\n");
    ShowAboutBox(kAboutX, kAboutY, bgi::BLUE, kLeaveDrawn, {}, pane);
    EXPECT_GT(CountColor(kEmblemX - 17, kEmblemY - 17, kEmblemX + 17, kEmblemY + 17, 0), 60)
        << "the ring stays";
}

TEST_F(ToolsTest, AboutBoxDefaultsAndCuts) {
    QueueInput("key Space\n");
    auto texts = TextLinesOf([&] {
        ShowAboutBox(kAboutX, kAboutY, bgi::BLUE, bgi::LIGHTGRAY, {.lineC = PString("third line")},
                     pane);
    });
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 9, kAboutY + 11, 15, "About")));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 73, kAboutY + 83, 0, "Version no. 1.00 PL")));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 66, kAboutY + 96, 0, "MathPad - geometry tutor")));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 66, kAboutY + 108, 0, "third line")));
    EXPECT_EQ(bgi::getpixel(kEmblemX, kEmblemY), 7) << "closed with colour 7";

    // Another program's default second line, cut to 26 characters like the others.
    SetProgramTexts({.aboutLineB = PString(std::string(30, 'b'))});
    QueueInput("key Esc\n");
    texts = TextLinesOf([&] {
        ShowAboutBox(kAboutX, kAboutY, bgi::BLUE, kLeaveDrawn,
                     {.title = PString(std::string(30, 't')),
                      .heading = PString("ChemistryPad"),
                      .versionPart = PString("2.5beta"),
                      .lineD = PString(std::string(30, 'd'))},
                     pane);
    });
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 9, kAboutY + 11, 15, std::string(28, 't'))));
    EXPECT_TRUE(Drawn(texts, "text " + std::to_string(kAboutX + 8) + " " +
                                 std::to_string(kAboutY + 33) +
                                 " font=0 dir=0 size=4 color=1 \"Chemistry\""));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 73, kAboutY + 83, 0, "Version no. 2.5bet PL")));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 66, kAboutY + 96, 0, std::string(26, 'b'))));
    SetProgramTexts(MathpadKitTexts());
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 66, kAboutY + 118, 0, std::string(26, 'd'))));
}

TEST_F(ToolsTest, AboutBoxCtrlQEndsTheProgram) {
    EXPECT_EXIT(
        {
            QueueInput("wait 100\nkey Ctrl+Q\n");
            ShowAboutBox(kAboutX, kAboutY, bgi::BLUE, kLeaveDrawn, {}, pane);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ToolsTest, FarewellFirstButtonEndsTheProgramSecondReturns) {
    EXPECT_EXIT(
        {
            QueueInput("key Enter\n");
            AskFarewell(kBoxX, kBoxY, bgi::RED, kLeaveDrawn, {}, pane);
        },
        testing::ExitedWithCode(0), "");

    QueueInput("key Esc\n");
    auto texts = TextLinesOf([&] { AskFarewell(kBoxX, kBoxY, bgi::RED, bgi::MAGENTA, {}, pane); });
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 9, kBoxY + 11, 15, "Good-Bye!")));
    EXPECT_TRUE(Drawn(texts, TextLine(kBoxX + 77, kBoxY + 53, 0, "Are you sure ?")));
    EXPECT_EQ(CountColor(kBoxX, kBoxY, kBoxX + 277, kBoxY + 116, 5), 278 * 117);
}

// The second line the program hands over stands in for an empty one; the rest is the kit's own.
TEST_P(ToolsEachProgram, AboutBoxShowsTheProgramsOwnSecondLine) {
    QueueInput("key Esc\n");
    const auto texts =
        TextLinesOf([&] { ShowAboutBox(kAboutX, kAboutY, bgi::BLUE, kLeaveDrawn, {}, pane); });
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 66, kAboutY + 96, 0, GetParam().aboutLineB)));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 9, kAboutY + 11, 15, "About")));
    EXPECT_TRUE(Drawn(texts, TextLine(kAboutX + 73, kAboutY + 83, 0, "Version no. 1.00 PL")));
}

} // namespace
