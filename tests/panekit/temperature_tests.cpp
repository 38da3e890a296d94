// The temperature converter: its three scales, their limits, and the dialog on queued keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panekit/numtext.h"
#include "panekit/platform/graphics.h"
#include "panekit/temperature.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/trace_capture.h"

namespace {

const PString kOverflow("Overflow!");

struct Shown {
    std::string celsius, kelvin, fahrenheit;
};

std::string RowText(Real6 value) {
    PString text;
    bgi::Color color = bgi::BLACK;
    TemperatureText(text, color, value, kOverflow);
    return std::string(text.View());
}

Shown ShownOf(const TemperatureReadings& r) {
    return {RowText(r.celsius), RowText(r.kelvin), RowText(r.fahrenheit)};
}

TEST(Temperature, OpensAtFreezingPoint) {
    const Shown shown = ShownOf(TemperatureReadings{});
    EXPECT_EQ(shown.celsius, "0.00");
    EXPECT_EQ(shown.kelvin, "273.15");
    EXPECT_EQ(shown.fahrenheit, "32.00");
}

TEST(Temperature, EachScaleSetsTheOtherTwo) {
    const struct {
        int scale;
        const char* typed;
        const char *celsius, *kelvin, *fahrenheit;
    } rows[] = {
        {kCelsiusScale, "-273.15", "-273.15", "0.00", "-459.67"},
        {kCelsiusScale, "-273.16", "Overflow!", "Overflow!", "Overflow!"},
        {kCelsiusScale, "100", "100.00", "373.15", "212.00"},
        {kCelsiusScale, "99999999", "99999999.00", "Overflow!", "Overflow!"},
        {kCelsiusScale, "-40", "-40.00", "233.15", "-40.00"},
        {kKelvinScale, "0", "-273.15", "0.00", "-459.67"},
        {kKelvinScale, "-0.01", "Overflow!", "Overflow!", "Overflow!"},
        {kKelvinScale, "273.15", "0.00", "273.15", "32.00"},
        {kFahrenheitScale, "212", "100.00", "373.15", "212.00"},
        {kFahrenheitScale, "-459.67", "-273.15", "0.00", "-459.67"},
        {kFahrenheitScale, "-459.68", "Overflow!", "Overflow!", "Overflow!"},
        // Text that is no number counts as 0.
        {kKelvinScale, "1-2", "-273.15", "0.00", "-459.67"},
        {kFahrenheitScale, "", "-17.78", "255.37", "0.00"},
    };
    for (const auto& r : rows) {
        TemperatureReadings readings;
        Real6 value;
        TextReal(value, PString(r.typed));
        SetTemperature(r.scale, value, readings);
        const Shown shown = ShownOf(readings);
        EXPECT_EQ(shown.celsius, r.celsius) << r.scale << " " << r.typed;
        EXPECT_EQ(shown.kelvin, r.kelvin) << r.scale << " " << r.typed;
        EXPECT_EQ(shown.fahrenheit, r.fahrenheit) << r.scale << " " << r.typed;
    }
}

TEST(Temperature, OverflowIsRedAndCutToTheRow) {
    PString text;
    bgi::Color color = bgi::BLACK;
    TemperatureText(text, color, RoundReal6(123456789), PString("A very long overflow"));
    EXPECT_EQ(std::string(text.View()), "A very long");
    EXPECT_EQ(color, 4);
    TemperatureText(text, color, RoundReal6(12345678), kOverflow);
    EXPECT_EQ(std::string(text.View()), "12345678.00");
    EXPECT_EQ(color, 0);
}

class TemperatureDialogTest : public QueuedInputTest {
  protected:
    static constexpr int kX = 99, kY = 99;

    // The trace of one run on the queued keys, with the record given.
    std::vector<std::string> Run(const char* keys, ToolRecord& record) {
        QueueInput(keys);
        return TextLinesOf([&] {
            RunTemperatureDialog(kX, kY, bgi::LIGHTBLUE, bgi::BLACK, PString(), PString(), record);
        });
    }

    // The last texts drawn on the three rows.
    static Shown LastRows(const std::vector<std::string>& trace) {
        Shown shown;
        std::string* rows[3] = {&shown.celsius, &shown.kelvin, &shown.fahrenheit};
        for (int i = 0; i < 3; ++i) {
            const auto texts = TextsAt(trace, kX + 128, kY + 50 + 36 * i);
            if (!texts.empty()) *rows[i] = texts.back();
        }
        return shown;
    }
};

TEST_F(TemperatureDialogTest, TypedValuesOnEveryRow) {
    const struct {
        const char* keys;
        const char *celsius, *kelvin, *fahrenheit;
    } rows[] = {
        {"key Esc\n", "0.00", "273.15", "32.00"},
        {"key c\ntype -273.15\nkey Enter\nkey Esc\n", "-273.15", "0.00", "-459.67"},
        {"key c\ntype -273.16\nkey Enter\nkey Esc\n", "Overflow!", "Overflow!", "Overflow!"},
        {"key k\ntype 0\nkey Enter\nkey Esc\n", "-273.15", "0.00", "-459.67"},
        {"key f\ntype 212\nkey Enter\nkey Esc\n", "100.00", "373.15", "212.00"},
        // Cancelling the line sets the row to 0.
        {"key k\nkey Esc\nkey Esc\n", "-273.15", "0.00", "-459.67"},
        // Tab selects the Kelvin row; the 5 opens the line and is not entered into it.
        {"key Tab\nkey 5\nkey Enter\nkey Enter\n", "-273.15", "0.00", "-459.67"},
        {"key Tab\nkey Tab\nkey Tab\nkey -\ntype 10\nkey Enter\nkey Space\n", "10.00", "283.15",
         "50.00"},
        // Other keys are ignored; the button's hot key closes.
        {"key x\nkey Up\nkey a\n", "0.00", "273.15", "32.00"},
    };
    for (const auto& r : rows) {
        ToolRecord record;
        const Shown shown = LastRows(Run(r.keys, record));
        EXPECT_EQ(shown.celsius, r.celsius) << r.keys;
        EXPECT_EQ(shown.kelvin, r.kelvin) << r.keys;
        EXPECT_EQ(shown.fahrenheit, r.fahrenheit) << r.keys;
    }
}

TEST_F(TemperatureDialogTest, OverflowTextComesFromTheRecordAndIsRed) {
    const struct {
        const char* setText;
        const char* shown;
    } rows[] = {{"", "Overflow!"}, {"Zakres!!", "Zakres!!"}};
    for (const auto& r : rows) {
        ToolRecord record;
        SetOverflowText(PString(r.setText), record);
        const auto trace = Run("key c\ntype -300\nkey Enter\nkey Esc\n", record);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Drawn(trace, TextLine(kX + 128, kY + 50 + 36 * i, 4, r.shown)))
                << r.shown << " row " << i;
        EXPECT_EQ(std::string(record.overflowText.View()), r.shown);
    }
}

TEST_F(TemperatureDialogTest, TheSelectedRowsCaptionIsWhite) {
    // Captions start 12 pixels right of the place HotCaption is given, one pixel higher.
    const struct {
        int x, y;
        const char* text;
    } captions[3] = {{kX + 37, kY + 48, "Celsjusza:"},
                     {kX + 52, kY + 84, "Kelvina:"},
                     {kX + 22, kY + 120, "Fahrenheita:"}};
    const struct {
        const char* keys;
        int selected;
    } rows[] = {
        {"key Esc\n", 0},
        {"key Tab\nkey Esc\n", 1},
        {"key Tab\nkey Tab\nkey Esc\n", 2},
        {"key Tab\nkey Tab\nkey Tab\nkey Esc\n", 0},
        {"key f\nkey Esc\nkey Esc\n", 2},
        {"key f\nkey Esc\nkey c\nkey Esc\nkey Esc\n", 0},
    };
    for (const auto& r : rows) {
        ToolRecord record;
        const auto trace = Run(r.keys, record);
        for (int i = 0; i < 3; ++i) {
            const std::string place =
                "text " + std::to_string(captions[i].x) + " " + std::to_string(captions[i].y);
            const std::string quoted = std::string("\"") + captions[i].text + "\"";
            std::string last;
            for (const std::string& line : trace)
                if (line.rfind(place, 0) == 0 && line.size() > quoted.size() &&
                    line.compare(line.size() - quoted.size(), quoted.size(), quoted) == 0)
                    last = line;
            const int color = i == r.selected ? 15 : 0;
            EXPECT_EQ(last, TextLine(captions[i].x, captions[i].y, color, captions[i].text))
                << r.keys << " row " << i;
        }
    }
}

TEST_F(TemperatureDialogTest, ClosingFillsTheWindowUnlessAskedToLeaveIt) {
    ToolRecord record;
    QueueInput("key Esc\n");
    RunTemperatureDialog(kX, kY, bgi::LIGHTBLUE, bgi::LIGHTGRAY, PString(), PString(), record);
    EXPECT_EQ(CountColor(kX, kY, kX + 250, kY + 191, 7), 251 * 192);
    QueueInput("key Enter\n");
    RunTemperatureDialog(kX, kY, bgi::LIGHTBLUE, kLeaveDrawn, PString("Temperatura"),
                         PString("&Anuluj"), record);
    EXPECT_GT(CountColor(kX + 122, kY + 42, kX + 230, kY + 64, 15), 1000);
    EXPECT_EQ(bgi::getpixel(kX, kY + 100), 9);
}

} // namespace
