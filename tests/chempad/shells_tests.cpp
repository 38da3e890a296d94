// The electron-shell picture: the shell counts, the lookup by both names of an element, and the
// arcs and labels drawn around the nucleus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chempad/elements/element_table.h"
#include "chempad/elements/shell_table.h"
#include "chempad/elements/shells.h"
#include "panekit/platform/graphics.h"
#include "tests/support/headless_session.h"
#include "tests/support/trace_capture.h"

namespace {

// ShowShells at the topic window's corner puts the centre here.
constexpr int kX = 99, kY = 99;
constexpr int kCx = kX + 166, kCy = kY + 233;
constexpr int kRadius[kShellCount] = {22, 42, 62, 82, 102, 122, 144};
constexpr int kLabelHeight[kShellCount] = {24, 45, 66, 87, 108, 128, 148};

std::string LabelLine(int k, const std::string& count) {
    return "text " + std::to_string(kCx - 8) + " " + std::to_string(kCy - kLabelHeight[k] + 2) +
           " font=0 dir=0 size=1 color=0 \"" + count + "\"";
}

struct Picture {
    std::vector<std::string> texts;
    std::vector<std::string> labels;
};

Picture ShowAndClose(const PString& key) {
    bgi::setviewport(0, 0, 639, 479, 1);
    bgi::cleardevice();
    QueueInput("key Esc\n");
    Picture picture;
    picture.texts = TextLinesOf([&] { ShowShells(kX, kY, key); });
    const std::string labelX = "text " + std::to_string(kCx - 8) + " ";
    for (const std::string& line : picture.texts)
        if (line.rfind(labelX, 0) == 0) picture.labels.push_back(line);
    return picture;
}

bool HasText(const Picture& picture, const std::string& text) {
    for (const std::string& line : picture.texts)
        if (line.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
}

} // namespace

TEST(ShellTableTest, CountsAddUpToTheAtomicNumberAndTableNamesFindTheirRow) {
    for (int n = 1; n <= kElementCount; ++n) {
        const ShellEntry& entry = ShellEntryByNumber(n);
        int sum = 0;
        bool ended = false;
        for (std::string_view count : entry.counts) {
            if (count.empty()) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << n << ": a shell after an empty one";
            EXPECT_LE(count.size(), 2u) << n;
            sum += std::stoi(std::string(count));
        }
        EXPECT_EQ(sum, n);
        EXPECT_EQ(FindShellEntry(entry.name), &entry) << n;
        EXPECT_EQ(FindShellEntry(ElementByNumber(n).name), &entry) << n;
    }
    EXPECT_EQ(ShellEntryByNumber(37).name.View(), "Rubid");
    EXPECT_EQ(ShellEntryByNumber(91).name.View(), "Proaktyn");
}

TEST(ShellsTest, LabelsAndArcsOfEachShell) {
    struct Row {
        PString key;
        std::vector<std::string> counts;
    } rows[] = {
        {"Tlen"_mz, {"2", "6"}},
        {"Wodór"_mz, {"1"}},
        {"Pallad"_mz, {"2", "8", "18", "18"}},
        {"Rubid"_mz, {"2", "8", "18", "8", "1"}},
        {"Rubin"_mz, {"2", "8", "18", "8", "1"}},
        {"Proaktyn"_mz, {"2", "8", "18", "32", "20", "9", "2"}},
        {"Protaktyn"_mz, {"2", "8", "18", "32", "20", "9", "2"}},
        {"Ununnilium"_mz, {"2", "8", "18", "32", "32", "16", "2"}},
    };
    for (const Row& r : rows) {
        const std::string name(r.key.View());
        const Picture picture = ShowAndClose(r.key);
        std::vector<std::string> expected;
        for (int k = 0; k < static_cast<int>(r.counts.size()); ++k)
            expected.push_back(LabelLine(k, r.counts[k]));
        EXPECT_EQ(picture.labels, expected) << name;
        for (int k = 0; k < kShellCount; ++k) {
            const int want = k < static_cast<int>(r.counts.size()) ? 0 : 7;
            EXPECT_EQ(bgi::getpixel(kCx + kRadius[k], kCy), want) << name << " shell " << k + 1;
            EXPECT_EQ(bgi::getpixel(kCx - kRadius[k], kCy), want) << name << " shell " << k + 1;
        }
        EXPECT_EQ(bgi::getpixel(kCx, kCy + 3), 4) << name; // the nucleus's lower half
        EXPECT_EQ(bgi::getpixel(kCx, kCy - 3), 15) << name;
    }
}

TEST(ShellsTest, WindowNamesTheElementAsGiven) {
    const Picture picture = ShowAndClose("Rubin"_mz);
    EXPECT_TRUE(HasText(picture, "Rysunek -Rubin"));
    EXPECT_TRUE(HasText(picture, "Konfiguracja elektronów w poszczególnych powłokach"));
    EXPECT_TRUE(HasText(picture, "dla stanu podstawowego pierwiastków układu okresowego."));
}

TEST(ShellsTest, UnknownNameShowsTheWindowWithoutAPicture) {
    const PString keys[] = {"Xyz"_mz, "tlen"_mz, PString()};
    for (const PString& key : keys) {
        const Picture picture = ShowAndClose(key);
        EXPECT_TRUE(picture.labels.empty()) << std::string(key.View());
        EXPECT_TRUE(HasText(picture, "Rysunek -" + std::string(key.View())));
        EXPECT_EQ(bgi::getpixel(kCx + kRadius[0], kCy), 7);
        EXPECT_EQ(bgi::getpixel(kCx, kCy + 3), 7);
    }
}
