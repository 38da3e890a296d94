// The temperature converter: one temperature on the Celsius, Kelvin and Fahrenheit scales.
#pragma once

#include <cstdint>

#include "panekit/click_box.h"
#include "panekit/inputline.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"
#include "panekit/real6.h"

// The kit's tool-dialog record, one per program. What differs between the programs is held
// here as data: the overflow text and the colour of the input line.
// The converter's button, from its corner.
constexpr ClickBox kTemperatureButtonBox = {128, 155, 218, 180};

struct ToolRecord {
    uint8_t lastKey = 0;
    Pane pane;
    InputPane inputPane;
    // Empty: the dialog puts "Overflow!" here before use.
    PString overflowText;
    // The input line's background: blue unless the program asks for another.
    bgi::Color inputBackColor = bgi::BLUE;
};

void SetOverflowText(const PString& text, ToolRecord& record);
void SetToolInputColor(bgi::Color backColor, ToolRecord& record);

// The rows of the dialog, in the order Tab visits them.
enum TemperatureScale : int { kCelsiusScale = 1, kKelvinScale = 2, kFahrenheitScale = 3 };

// The one temperature on all three scales.
struct TemperatureReadings {
    Real6 celsius = RoundReal6(0);
    Real6 kelvin = RoundReal6(273.15L);
    Real6 fahrenheit = RoundReal6(32);
};

// A value typed on a scale; below absolute zero it becomes a marker whose text is too long for
// the display, so that all three rows show the overflow text.
void SetTemperature(int scale, Real6 value, TemperatureReadings& readings);
// Two decimals, "0.00" for a negative zero; longer than 11 characters: overflowText in red.
void TemperatureText(PString& out, bgi::Color& color, Real6 value, const PString& overflowText);

// Runs the dialog until its button, its hot key, Esc, Enter or Space. Empty title and
// cancelCaption give "Temperature" and "C&ancel"; closeColor kLeaveDrawn leaves the window drawn.
void RunTemperatureDialog(int x, int y, bgi::Color frameColor, bgi::Color closeColor,
                          const PString& title, const PString& cancelCaption, ToolRecord& record);
// The three row captions, the selected one in white.
void DrawScaleLabels(int x, int y, int selected, const PString& celsiusLabel,
                     const PString& kelvinLabel, const PString& fahrenheitLabel, Pane& pane);
