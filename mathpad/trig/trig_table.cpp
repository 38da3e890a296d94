#include "mathpad/trig/trig_table.h"

#include "mathpad/shell/shell.h"
#include "mathpad/trig/trig_finder.h"
#include "mathpad/trig/trig_values.h"
#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/paint.h"
#include "panekit/text.h"

namespace {

MenuBox TablesMenuBox;

constexpr int kWidth = 377, kHeight = 166;
constexpr int kRows = 7;

const PString kBackCaption("&<<");
const PString kForwardCaption(">&>");
const PString kOkCaption("&OK");
const PString kChoiceCaptions[4] = {PString("&Sin"), PString("&Cos"), PString("&Tan"),
                                    PString("Ct&g")};

void BackButton(int x, int y, int pressed, Pane& pane) {
    LetterButton(x + 211, y + 99, 66, bgi::BLUE, {.pressed = pressed}, PString("<"), kBackCaption,
                 pane);
}

void ForwardButton(int x, int y, int pressed, Pane& pane) {
    LetterButton(x + 281, y + 99, 66, bgi::BLUE, {.pressed = pressed}, PString(">"),
                 kForwardCaption, pane);
}

void TableOkButton(int x, int y, int pressed, Pane& pane) {
    OkButton(x + 244, y + 127, 66, 0, pressed, kOkCaption, pane);
}

// The function a key chooses, or 0.
int ChosenFunction(int key, Pane& pane) {
    for (int i = 0; i < 4; ++i)
        if (IsHotKey(kChoiceCaptions[i], key, pane)) return i + 1;
    return 0;
}

enum class TableStep { None, Close, Back, Forward };

// ReadKeyUpper gives the cursor keys as bare scan codes, so K, H, M and P scroll too.
TableStep ClickedStep(int x, int y) {
    if (ClickedInBox(x, y, kTrigTableOkBox)) return TableStep::Close;
    if (ClickedInBox(x, y, kTrigTableBackBox)) return TableStep::Back;
    if (ClickedInBox(x, y, kTrigTableForwardBox)) return TableStep::Forward;
    return TableStep::None;
}

// The last of the function choices under the click (1 sine .. 4 cotangent), or 0.
int ClickedFunction(int x, int y) {
    int function = 0;
    for (int i = 0; i < 4; ++i)
        if (ClickedInBox(x, y, kTrigTableChoiceBoxes[i])) function = i + 1;
    return function;
}

TableStep StepOfKey(int key, Pane& pane) {
    if (IsHotKey(kOkCaption, key, pane) || key == kKeyEsc || key == kKeyCtrlA)
        return TableStep::Close;
    if (IsHotKey(kBackCaption, key, pane) || key == kScanLeft || key == kScanUp)
        return TableStep::Back;
    if (IsHotKey(kForwardCaption, key, pane) || key == kScanRight || key == kScanDown)
        return TableStep::Forward;
    return TableStep::None;
}

} // namespace

MenuCode TablesMenu(int x, int y) {
    SetMenuItem(kTrigTableEntry, PString("&Tablice Sin/Cos/Tan/Ctg..."), TablesMenuBox);
    SetMenuItem(kTrigFinderEntry, PString("&Szukaj Sin/Cos/Tan/Ctg..."), TablesMenuBox);
    SetMenuColors(bgi::YELLOW, bgi::WHITE, bgi::RED, TablesMenuBox);
    SetMenuCloseFill(bgi::BLACK, TablesMenuBox);
    return PickMenu(x, y, 27, 69, {}, PString("Menu Sin/Cos/Tan/Ctg"), TablesMenuBox);
}

void DrawTrigRows(int function, int first, CalcRecord& record) {
    Pane& pane = record.pane;
    SetLabelColors(bgi::BLACK, bgi::LIGHTGRAY, pane);
    PString blank;
    for (int i = 0; i < 14; ++i)
        blank.Append(' ');
    for (int k = 0; k < kRows; ++k) {
        const int line = 15 + 15 * k;
        PString text;
        AngleText(text, first + k);
        PaneLabel(7, line, text, pane);
        TableValueText(text, function, first + k);
        PaneLabel(62, line, blank, pane);
        PaneLabel(62, line, text, pane);
    }
}

void DrawFunctionChoice(int x, int y, int selected, const PString (&captions)[4],
                        CalcRecord& record) {
    const auto& [sineCaption, cosineCaption, tangentCaption, cotangentCaption] = captions;
    if (selected < kSine) selected = kSine;
    if (selected > kCotangent) selected = kCotangent;
    SetRadioColors(bgi::YELLOW, bgi::BLACK, record.radio);
    DrawRadio(x + 222, y + 44, selected == kSine, sineCaption, record.radio);
    DrawRadio(x + 279, y + 44, selected == kCosine, cosineCaption, record.radio);
    DrawRadio(x + 222, y + 77, selected == kTangent, tangentCaption, record.radio);
    DrawRadio(x + 279, y + 77, selected == kCotangent, cotangentCaption, record.radio);
}

namespace {

// The window, its headers and rules, the function choice, the buttons and the first rows.
void DrawTrigTableWindow(int x, int y, bgi::Color frameColor, const TrigTableTexts& texts,
                         CalcRecord& record) {
    const auto& [tableWord, angleHeader, valueHeader] = texts;
    Pane& pane = record.pane;
    PString title = tableWord.Empty() ? PString("Table") : tableWord;
    title.Append(" SIN/COS/TAN/CTG");
    OpenPane(0, x, y, kWidth, kHeight, {.frameColor = frameColor}, title, pane);
    ConfineMouse(x, y, kWidth, kHeight);
    SetTextStyleColor(0, 0, 1, bgi::BLUE, pane);
    PaneText(0, 0, SubPString(angleHeader.Empty() ? PString("Angle") : angleHeader, 1, 5), pane);
    PaneText(62, 0, SubPString(valueHeader.Empty() ? PString("Value") : valueHeader, 1, 9), pane);
    paint::Line(bgi::BLACK, x + 9, y + 45, x + 188, y + 45);
    paint::Line(bgi::BLACK, x + 59, y + 35, x + 59, y + 155);
    paint::Line(bgi::BLACK, x + 198, y + 35, x + 198, y + 155);
    paint::Line(bgi::WHITE, x + 199, y + 35, x + 199, y + 155);
    DrawFunctionChoice(x, y, record.selectedFunction, kChoiceCaptions, record);
    BackButton(x, y, 0, pane);
    ForwardButton(x, y, 0, pane);
    TableOkButton(x, y, 0, pane);
    DrawTrigRows(kSine, 0, record);
}

// Takes a step or a function choice with the cursor hidden (a click's button has flashed with
// it still up); first is the row angle the table starts at.
LoopStep TakeTableStep(TableStep step, int function, int x, int y, int& first, CalcRecord& record) {
    if (step == TableStep::None && function == 0) return LoopStep::kWaitOn;
    HideMouse();
    if (step == TableStep::Close) return LoopStep::kDone;
    if (step == TableStep::Back && first > 0) --first;
    if (step == TableStep::Forward && first < kLastFirstAngle) ++first;
    if (function != 0) {
        record.selectedFunction = static_cast<uint8_t>(function);
        DrawFunctionChoice(x, y, record.selectedFunction, kChoiceCaptions, record);
    }
    DrawTrigRows(record.selectedFunction, first, record);
    ShowMouse();
    return LoopStep::kNextPass;
}

} // namespace

void RunTrigTable(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                  const TrigTableTexts& texts, CalcRecord& record) {
    Pane& pane = record.pane;
    record.selectedFunction = kSine;
    int first = 0;
    DrawTrigTableWindow(x, y, frameColor, texts, record);

    const auto click = [&] {
        const TableStep step = ClickedStep(x, y);
        if (step == TableStep::Close) TableOkButton(x, y, 1, pane);
        if (step == TableStep::Back) BackButton(x, y, 1, pane);
        if (step == TableStep::Forward) ForwardButton(x, y, 1, pane);
        const int function = step == TableStep::None ? ClickedFunction(x, y) : 0;
        return TakeTableStep(step, function, x, y, first, record);
    };
    const auto key = [&](int k) {
        return TakeTableStep(StepOfKey(k, pane), ChosenFunction(k, pane), x, y, first, record);
    };
    ShowMouse();
    RunModalLoop({}, NoIdleWork, click, key);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}

void RunTablesCommand(const PString (&sidebarCaptions)[8]) {
    const MenuCode entry = TablesMenu(66, 133);
    if (entry != kTrigTableEntry && entry != kTrigFinderEntry) return;
    DrawSidebar(sidebarCaptions);
    if (entry == kTrigTableEntry)
        RunTrigTable(
            199, 2, bgi::BLUE, bgi::BLACK,
            {.tableWord = "Tablice"_mz, .angleHeader = "Kąt"_mz, .valueHeader = "Wartość"_mz},
            CalcWindow);
    else
        RunTrigFinder(399, 2, bgi::BLUE, bgi::BLACK, " Numer:"_mz, "&Anuluj"_mz, CalcWindow);
}
