// The temperature converter: one temperature on the Celsius, Kelvin and Fahrenheit scales.
#include "panekit/temperature.h"

#include "panekit/buttons.h"
#include "panekit/click_box.h"
#include "panekit/frames.h"
#include "panekit/helpers.h"
#include "panekit/keys.h"
#include "panekit/modal_loop.h"
#include "panekit/mouse.h"
#include "panekit/numtext.h"
#include "panekit/text.h"

namespace {

constexpr int kWidth = 250, kHeight = 191;
constexpr int kRowStep = 36;
constexpr int kMaxValueChars = 11;
constexpr int kButtonX = 133, kButtonY = 155, kButtonWidth = 88;
constexpr int kInputOkX = 33;

// The marker 1234567890.11 needs 13 characters, more than a row shows.
const Real6 kOutOfRange = RoundReal6(1234567890.11L);
const Real6 kLowestCelsius = RoundReal6(-273.15L);
const Real6 kLowestKelvin = RoundReal6(0);
const Real6 kLowestFahrenheit = RoundReal6(-459.67L);

const PString kCelsiusLabel("&Celsjusza:");
const PString kKelvinLabel("&Kelvina:");
const PString kFahrenheitLabel("&Fahrenheita:");

Real6 WithinLimit(Real6 value, Real6 lowest) {
    return value.value < lowest.value ? kOutOfRange : value;
}

void DrawWells(int x, int y, Pane& pane) {
    for (int i = 0; i < 3; ++i)
        DrawWell(x + 122, y + 42 + kRowStep * i, 108, 22, {}, pane);
}

void DrawReadings(int x, int y, const TemperatureReadings& readings, const PString& overflowText,
                  Pane& pane) {
    const Real6 values[3] = {readings.celsius, readings.kelvin, readings.fahrenheit};
    for (int i = 0; i < 3; ++i) {
        PString text;
        bgi::Color color = bgi::BLACK;
        TemperatureText(text, color, values[i], overflowText);
        SetTextStyleColor(0, 0, 1, color, pane);
        DrawText(x + 128, y + 50 + kRowStep * i, text, pane);
    }
}

void Labels(int x, int y, int selected, Pane& pane) {
    DrawScaleLabels(x, y, selected, kCelsiusLabel, kKelvinLabel, kFahrenheitLabel, pane);
}

// The scale whose caption has the key as its hot letter, or 0.
int ScaleOfHotKey(int key, Pane& pane) {
    const PString* labels[3] = {&kCelsiusLabel, &kKelvinLabel, &kFahrenheitLabel};
    for (int i = 0; i < 3; ++i)
        if (IsHotKey(*labels[i], key, pane)) return i + 1;
    return 0;
}

bool OpensInput(int key) {
    return (key >= '0' && key <= '9') || key == '-';
}

// Reads a value for the selected scale in its well and sets all three readings from it.
void ReadTemperature(int x, int y, int selected, const PString& button,
                     TemperatureReadings& readings, ToolRecord& record) {
    Pane& pane = record.pane;
    PString typed;
    InputDialog(typed, x + 128, y + 47 + kRowStep * (selected - 1), x + kInputOkX, x + kButtonX,
                y + kButtonY,
                {.maxLen = kMaxValueChars,
                 .backColor = record.inputBackColor,
                 .textColor = bgi::WHITE,
                 .mode = kInputNumber,
                 .cancelCaption = button},
                record.inputPane);
    DrawWells(x, y, pane);
    FillBox(x + 33, y + 154, 97, 28, bgi::LIGHTGRAY, pane);
    CancelButton(x + kButtonX, y + kButtonY, kButtonWidth, 1, 0, button, pane);
    Real6 value;
    TextReal(value, typed);
    SetTemperature(selected, value, readings);
}

} // namespace

void SetOverflowText(const PString& text, ToolRecord& record) {
    record.overflowText = text;
}

void SetToolInputColor(bgi::Color backColor, ToolRecord& record) {
    record.inputBackColor = backColor;
}

void SetTemperature(int scale, Real6 value, TemperatureReadings& readings) {
    switch (scale) {
    case kKelvinScale:
        readings.kelvin = WithinLimit(value, kLowestKelvin);
        KelvinToFahrenheit(readings.fahrenheit, readings.kelvin);
        FahrenheitToCelsius(readings.celsius, readings.fahrenheit);
        break;
    case kFahrenheitScale:
        readings.fahrenheit = WithinLimit(value, kLowestFahrenheit);
        FahrenheitToKelvin(readings.kelvin, readings.fahrenheit);
        KelvinToCelsius(readings.celsius, readings.kelvin);
        break;
    default:
        readings.celsius = WithinLimit(value, kLowestCelsius);
        CelsiusToKelvin(readings.kelvin, readings.celsius);
        CelsiusToFahrenheit(readings.fahrenheit, readings.celsius);
        break;
    }
}

void TemperatureText(PString& out, bgi::Color& color, Real6 value, const PString& overflowText) {
    DecimalText(out, Extended(value), 2);
    if (out == PString("-0.00")) out = PString("0.00");
    color = bgi::BLACK;
    if (out.length > kMaxValueChars) {
        out = overflowText;
        color = bgi::RED;
    }
    out.Truncate(kMaxValueChars);
}

void DrawScaleLabels(int x, int y, int selected, const PString& celsiusLabel,
                     const PString& kelvinLabel, const PString& fahrenheitLabel, Pane& pane) {
    HotCaption(x + 25, y + 49, selected == kCelsiusScale ? bgi::WHITE : bgi::BLACK, bgi::YELLOW,
               celsiusLabel, pane);
    HotCaption(x + 40, y + 85, selected == kKelvinScale ? bgi::WHITE : bgi::BLACK, bgi::YELLOW,
               kelvinLabel, pane);
    HotCaption(x + 10, y + 121, selected == kFahrenheitScale ? bgi::WHITE : bgi::BLACK, bgi::YELLOW,
               fahrenheitLabel, pane);
}

void RunTemperatureDialog(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                          const PString& title, const PString& cancelCaption, ToolRecord& record) {
    Pane& pane = record.pane;
    const PString shownTitle = title.Empty() ? PString("Temperature") : title;
    if (record.overflowText.Empty()) record.overflowText = PString("Overflow!");
    const PString button =
        SubPString(cancelCaption.Empty() ? PString("C&ancel") : cancelCaption, 1, 7);

    PlacePane(x, y, kWidth, kHeight, frameColor, pane);
    ConfineMouse(x, y + 144, kWidth, 49);
    UnfoldPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, SubPString(shownTitle, 1, 24), pane);
    for (int i = 0; i < 3; ++i) {
        PlaceGroup(x + 14, y + 38 + kRowStep * i, 221, 29, pane);
        DrawGroup(pane);
    }
    DrawWells(x, y, pane);
    int selected = kCelsiusScale;
    Labels(x, y, selected, pane);
    DrawRule(x + 5, y + 25, 240, pane);
    DrawRule(x + 5, y + 148, 240, pane);
    CancelButton(x + kButtonX, y + kButtonY, kButtonWidth, 1, 0, button, pane);

    TemperatureReadings readings;
    DrawReadings(x, y, readings, record.overflowText, pane);
    ShowMouse();
    const auto click = [&] {
        if (!ClickedInBox(x, y, kTemperatureButtonBox)) return LoopStep::kWaitOn;
        CancelButton(x + kButtonX, y + kButtonY, kButtonWidth, 1, 1, button, pane);
        HideMouse();
        return LoopStep::kDone;
    };
    const auto key = [&](int k) {
        HideMouse();
        record.lastKey = static_cast<uint8_t>(k);
        if (IsHotKey(button, k, pane) || k == kKeyEsc || k == kKeyEnter || k == kKeySpace) {
            CancelButton(x + kButtonX, y + kButtonY, kButtonWidth, 1, 1, button, pane);
            return LoopStep::kDone;
        }
        const int hotScale = ScaleOfHotKey(k, pane);
        if (k == kKeyTab || hotScale != 0) {
            selected = hotScale != 0 ? hotScale : selected % 3 + 1;
            Labels(x, y, selected, pane);
        }
        if (hotScale != 0 || OpensInput(k))
            ReadTemperature(x, y, selected, button, readings, record);
        DrawReadings(x, y, readings, record.overflowText, pane);
        ShowMouse();
        return LoopStep::kWaitOn;
    };
    RunModalLoop({.order = LoopOrder::kKeyFirst}, NoIdleWork, click, key);
    if (closeColor != kLeaveDrawn) FillPane(closeColor, pane);
}
