// What drawing the screens costs on the headless device, each reported beside the cost of one
// full-screen bar measured in the same run, so machines of any speed give comparable figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "chempad/elements/table_screen.h"
#include "panekit/frames.h"
#include "panekit/pane.h"
#include "panekit/platform/file_read.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/harness.h"
#include "panekit/platform/internal/framebuffer.h"
#include "panekit/platform/internal/present_rows.h"
#include "panekit/platform/system.h"
#include "panekit/pstring.h"

namespace {

constexpr const char* kBaseline = "BM_FullScreenBar";
// chempad's own stroke fonts, loaded as the program loads them when the runtime folder is there.
constexpr const char* kChempadFonts[10] = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                           "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};
constexpr long kFontArenaBytes = 256 * 1024;
alignas(8) unsigned char fontArena[kFontArenaBytes];
int fontCount = 3;

void StartDevice() {
    static char name[] = "screen_bench";
    static char headless[] = "--headless";
    static char clock[] = "--clock=2024-03-15 10:30:00.00";
    static char* argv[] = {name, headless, clock, nullptr};
    platform::StartPlatform(3, argv, "screen_bench", "bench");
    int driver = 0, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    long used = 0;
    for (const char* font : kChempadFonts) {
        char path[512];
        std::snprintf(path, sizeof path, "%s/DATA/%s.CHR", CHEMPAD_RUN_DIR, font);
        long read = 0;
        if (dos::ReadRegularFile(path, fontArena + used, kFontArenaBytes - used, read) !=
                dos::ReadFailure::kNone ||
            bgi::registerbgifont(fontArena + used, read) < 0)
            break;
        used += (read + 7) & ~7L;
        ++fontCount;
    }
}

void BM_FullScreenBar(benchmark::State& state) {
    bgi::Color color = bgi::BLACK;
    for (auto _ : state) {
        color = static_cast<bgi::Color>((color + 1) & 15);
        bgi::setfillstyle(bgi::SOLID_FILL, color);
        bgi::bar(0, 0, 639, 479);
    }
}
BENCHMARK(BM_FullScreenBar);

void BM_TableScreen(benchmark::State& state) {
    SetTableOrigin(0, 0, Table);
    SetTableColors({}, Table);
    for (auto _ : state)
        DrawTableScreen("   ChemPad 1.0"_mz, Table);
}
BENCHMARK(BM_TableScreen);

void BM_UnfoldLargestPane(benchmark::State& state) {
    Pane pane;
    PlacePane(0, 0, 639, 479, bgi::BLACK, pane);
    for (auto _ : state)
        UnfoldPane(pane);
}
BENCHMARK(BM_UnfoldLargestPane);

// One line in every font at every size.
void BM_TextEveryFontAndSize(benchmark::State& state) {
    const PString text = "Zażółć gęślą jaźń 0123"_mz;
    bgi::setcolor(bgi::WHITE);
    for (auto _ : state) {
        for (int font = 0; font < fontCount; ++font) {
            for (int size = 1; size <= 10; ++size) {
                bgi::settextstyle(font, 0, size);
                bgi::outtextxy(0, 200, text.View());
            }
        }
    }
    state.counters["fonts"] = fontCount;
}
BENCHMARK(BM_TextEveryFontAndSize);

void BM_SavedTablePutimage(benchmark::State& state) {
    SaveTableArea(70, 110, kSavedAreaMaxW, kSavedAreaMaxH, Table);
    for (auto _ : state)
        PutTableArea(70, 110, Table);
}
BENCHMARK(BM_SavedTablePutimage);

// The window's share of a present: finding the changed rows, then converting them through the
// palette into window pixels at the given scale.
void BM_ConvertWholeFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    static std::vector<uint32_t> window;
    window.assign(
        static_cast<size_t>(platform::kScreenWidth * scale) * platform::kScreenHeight * scale, 0);
    uint32_t palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = 0xFF000000u | platform::kPaletteRgb[i];
    static platform::ShownFrame shown;
    for (auto _ : state) {
        shown.valid = false;
        platform::RowSpan span = platform::TakeChangedRows(platform::VisiblePixels(), shown);
        platform::ConvertRows(platform::VisiblePixels(), span, scale, palette, window.data(),
                              platform::kScreenWidth * scale);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_ConvertWholeFrame)->Arg(1)->Arg(2);

// A present whose page did not change: the comparison alone.
void BM_UnchangedFrameCheck(benchmark::State& state) {
    static platform::ShownFrame shown;
    platform::TakeChangedRows(platform::VisiblePixels(), shown);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::TakeChangedRows(platform::VisiblePixels(), shown));
}
BENCHMARK(BM_UnchangedFrameCheck);

// The console table, then each benchmark's time as a multiple of the full-screen bar's.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_.emplace_back(run.benchmark_name(), run.GetAdjustedRealTime());
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        double baseline = 0;
        for (const auto& [name, time] : times_)
            if (name == kBaseline) baseline = time;
        if (baseline <= 0) return;
        std::printf("\n%-36s %12s\n", "benchmark", "x full bar");
        for (const auto& [name, time] : times_)
            std::printf("%-36s %12.2f\n", name.c_str(), time / baseline);
    }

  private:
    std::vector<std::pair<std::string, double>> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    StartDevice();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
