// The two vertical gauges both chemistry tests show beside their questions.
#include "chempad/quizzes/quiz_gauges.h"

namespace {

constexpr int kGaugeLength = 110;
constexpr bgi::Color kAnsweredColor = bgi::RED;

// One record serves both gauges, so each update places it again and redraws its frame.
void ShowGauge(int x, int y, bgi::Color barColor, int percent, Gauge& gauge) {
    GaugeInit(x, y, kGaugeLength, bgi::LIGHTGRAY, gauge);
    if (barColor != 0) GaugeSetColor(barColor, gauge);
    GaugeFrameV(gauge);
    GaugeShowV(percent, "%"_mz, gauge);
}

} // namespace

void ShowAnsweredGauge(int x, int y, int asked, Gauge& gauge) {
    ShowGauge(x + 412, y + 166, kAnsweredColor, asked * 10, gauge);
}

// GaugeInit leaves the bar colour unset, which the gauge draws in blue.
void ShowRightGauge(int x, int y, int correct, Gauge& gauge) {
    ShowGauge(x + 449, y + 166, bgi::BLACK, correct * 10, gauge);
}
