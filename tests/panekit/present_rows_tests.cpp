// Which rows a present sends, and how they become scaled window pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "panekit/platform/internal/present_rows.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;

struct Page {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0);
    void Set(int x, int y, uint8_t color) { pixels[y * kScreenWidth + x] = color; }
};

TEST(ChangedRowsTest, SpanCoversExactlyTheRowsWhosePixelsDiffer) {
    static platform::ShownFrame shown;
    Page page;
    // Given a frame shown once (all of it goes out the first time)
    platform::RowSpan first = platform::TakeChangedRows(page.pixels.data(), shown);
    EXPECT_EQ(first.first, 0);
    EXPECT_EQ(first.last, kScreenHeight - 1);

    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> writes; // (x, y) set to a new colour
        int first, last;
    } cases[] = {
        {"nothing written", {}, 0, -1},
        {"one pixel", {{5, 17}}, 17, 17},
        {"top and bottom rows", {{0, 0}, {639, 479}}, 0, 479},
        {"two rows apart", {{100, 40}, {3, 200}}, 40, 200},
    };
    uint8_t color = 1;
    for (const Case& c : cases) {
        for (auto [x, y] : c.writes)
            page.Set(x, y, color);
        platform::RowSpan span = platform::TakeChangedRows(page.pixels.data(), shown);
        EXPECT_EQ(span.first, c.first) << c.what;
        EXPECT_EQ(span.last, c.last) << c.what;
        // Once taken, the same page sends nothing.
        EXPECT_LT(platform::TakeChangedRows(page.pixels.data(), shown).last, 0) << c.what;
        color = static_cast<uint8_t>(color % 15 + 1);
    }

    // A write that puts back the value a pixel had is no change.
    page.Set(5, 17, page.pixels[17 * kScreenWidth + 5]);
    EXPECT_LT(platform::TakeChangedRows(page.pixels.data(), shown).last, 0);
}

TEST(ChangedRowsTest, AnInvalidatedFrameSendsEverythingAgain) {
    static platform::ShownFrame shown;
    Page page;
    platform::TakeChangedRows(page.pixels.data(), shown);
    shown.valid = false;
    platform::RowSpan span = platform::TakeChangedRows(page.pixels.data(), shown);
    EXPECT_EQ(span.first, 0);
    EXPECT_EQ(span.last, kScreenHeight - 1);
}

TEST(ConvertRowsTest, EachPixelBecomesAScaledBlockOfItsPaletteColour) {
    Page page;
    page.Set(0, 10, 4);
    page.Set(639, 11, 15);
    uint32_t palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = 0xFF000000u | platform::kPaletteRgb[i];
    for (int scale : {1, 2, 3}) {
        const int pitch = kScreenWidth * scale + 7; // a window row may be wider than the picture
        std::vector<uint32_t> window(static_cast<size_t>(pitch) * kScreenHeight * scale, 0);
        platform::ConvertRows(page.pixels.data(), {10, 11}, scale, palette, window.data(), pitch);
        auto at = [&](int x, int y) { return window[static_cast<size_t>(y) * pitch + x]; };
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                EXPECT_EQ(at(dx, 10 * scale + dy), 0xFFAA0000u) << scale;
                EXPECT_EQ(at(639 * scale + dx, 11 * scale + dy), 0xFFFFFFFFu) << scale;
            }
        }
        EXPECT_EQ(at(scale, 10 * scale), 0xFF000000u) << "the next pixel keeps its own colour";
        // Rows outside the span and the padding beyond the picture are left alone.
        EXPECT_EQ(at(0, 10 * scale - 1), 0u) << scale;
        EXPECT_EQ(at(0, 12 * scale), 0u) << scale;
        EXPECT_EQ(at(kScreenWidth * scale, 10 * scale), 0u) << scale;
    }
}

} // namespace
