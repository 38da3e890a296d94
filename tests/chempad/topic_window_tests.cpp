// The topic window on queued input: titles, heading sizes, scrolling, buttons and warnings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_window.h"
#include "panekit/mouse.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/internal/script.h"
#include "panekit/platform/mazovia.h"
#include "tests/support/headless_session.h"
#include "tests/support/screen_test.h"
#include "tests/support/test_folder.h"
#include "tests/support/trace_capture.h"

namespace {

const PString kFixture = PString(INFO_FIXTURE);
constexpr int kX = 99, kY = 99;

PString Mz(const std::string& utf8) {
    return PStringFromUtf8(utf8);
}

std::string TextLine(int x, int y, int size, int color, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) +
           " font=0 dir=0 size=" + std::to_string(size) + " color=" + std::to_string(color) +
           " \"" + text + "\"";
}

bool HasPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The texts drawn at (x, y), trailing blanks dropped.
std::vector<std::string> TrimmedTextsAt(const std::vector<std::string>& lines, int x, int y) {
    std::vector<std::string> texts = TextsAt(lines, x, y);
    for (std::string& text : texts)
        text.erase(text.find_last_not_of(' ') + 1);
    return texts;
}

std::string Repeat(const char* script_line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += std::string(script_line) + "\n";
    return out;
}

class TopicWindowTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dir = OwnTestFolder("topic_window");
    }
    void TearDown() override {
        ClearInput();
        std::filesystem::remove_all(dir);
    }

    // Shows the key's topic from file with the script queued; the trace of the whole run.
    std::vector<std::string> Show(TopicMode mode, const PString& key, const std::string& script,
                                  const PString& file = kFixture) {
        QueueInput(script.c_str());
        return TraceLinesOf([&] { result = ShowTopic(kX, kY, mode, file, key, book); });
    }

    // A topic file of one topic under the heading "Długi", lines given in UTF-8.
    PString WriteTopic(const std::vector<std::string>& lines) {
        std::filesystem::path path = dir / "TOPIC.PTC";
        std::ofstream out(path, std::ios::binary);
        out << mazovia::FromUtf8("Długi") << "\r\n";
        for (const auto& line : lines)
            out << mazovia::FromUtf8(line) << "\r\n";
        return PString(path.string());
    }

    std::filesystem::path dir;
    LineBook book;
    uint8_t result = 255;
};

TEST_F(TopicWindowTest, TitleAndPictureButtonFollowTheMode) {
    struct {
        TopicMode mode;
        const char* title;
        bool picture;
    } rows[] = {
        {kTopicQuick, "Szybka informacja", false},
        {kTopicGeneral, "Informacja", false},
        {kTopicGroup, "Informacja o grupach", false},
        {kTopicPeriod, "Informacja o okresach", false},
        {kTopicElement, "Informacja o pierwiastku", true},
        {kTopicIndex, "Alfabetyczny spis pierwiastków", true},
        {kTopicDictionary, "Słowniczek", false},
        {kTopicDefinitions, "Definicje i prawa", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        auto lines = Show(r.mode, Mz("Wodór"), "key Esc\n");
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(Drawn(lines, TextLine(kX + 9, kY + 11, 1, 15, r.title)));
        EXPECT_TRUE(Drawn(lines, TextLine(kX + 22, kY + 111, 1, 0, "Symbol H, liczba atomowa 1.")));
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.ends_with("\"Obraz\""); }),
                  r.picture);
    }
}

TEST_F(TopicWindowTest, HeadingSizeFollowsTheKeyLength) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    struct {
        int length;
        int size;
        int dy;
        int shown;
    } rows[] = {{1, 4, 72, 1},   {12, 4, 72, 12}, {13, 3, 79, 13},
                {17, 3, 79, 17}, {18, 2, 82, 18}, {30, 2, 82, 26}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.length);
        PString key(letters.substr(0, r.length));
        auto lines = TextLinesOf([&] { DrawTopicWindow(kX, kY, PString("T"), key, book); });
        EXPECT_TRUE(
            Drawn(lines, TextLine(kX + 22, kY + r.dy, r.size, 1, letters.substr(0, r.shown))));
    }
}

TEST_F(TopicWindowTest, ScrollBarNeedsThirteenTextLines) {
    struct {
        const char* key;
        int lineCount;
        bool bar;
    } rows[] = {{"Tlen", 13, false}, {"Radon", 14, true}, {"Przejściowe", 18, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        auto lines = Show(kTopicElement, Mz(r.key), "key Esc\n");
        EXPECT_EQ(book.lineCount, r.lineCount);
        // The up arrow of the bar.
        EXPECT_EQ(HasPrefix(lines, "text 566 171 font=0 dir=0 size=1 color=0 "), r.bar);
    }
}

TEST_F(TopicWindowTest, StepsStayWithinTheTopic) {
    struct {
        const char* key;
        std::string script;
        int topLine;
    } rows[] = {
        {"Radon", Repeat("key Down", 20), 13},
        {"Radon", Repeat("key Down", 3) + Repeat("key Up", 5), 1},
        {"Radon", Repeat("key Down", 2) + "key Up\n", 2},
        // Without a scroll bar the keys do nothing.
        {"Tlen", Repeat("key Down", 3), 1},
        {"Przejściowe", Repeat("key Down", 30), 17},
        // Upper-cased "p" has the scan code of Down.
        {"Radon", "type p\n", 2},
        {"Radon", Repeat("click 566 320", 2), 3},
        {"Radon", Repeat("key Down", 2) + "click 566 170\n", 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.script);
        auto lines = Show(kTopicElement, Mz(r.key), r.script + "key Esc\n");
        EXPECT_EQ(book.topLine, r.topLine);
        EXPECT_TRUE(platform::ScriptUsedUp());
        auto firstRow = TrimmedTextsAt(lines, kX + 22, kY + 111);
        ASSERT_FALSE(firstRow.empty());
        EXPECT_EQ(Mz(firstRow.back()), book.lines[r.topLine]) << "the row drawn last";
    }
}

TEST_F(TopicWindowTest, EmptyLineInsideTheTopicEndsScrolling) {
    std::vector<std::string> text;
    for (int i = 1; i <= 16; ++i)
        text.push_back(i == 6 ? "" : "wiersz " + std::to_string(i));
    text.push_back("*END");
    PString file = WriteTopic(text);
    Show(kTopicGeneral, Mz("Długi"), Repeat("key Down", 10) + "key Esc\n", file);
    EXPECT_EQ(book.topLine, 5);
}

TEST_F(TopicWindowTest, ScrollingNeverReachesLinesPastTheTopic) {
    std::vector<std::string> text;
    for (int i = 1; i <= 115; ++i)
        text.push_back("wiersz " + std::to_string(i));
    PString file = WriteTopic(text);
    // A list run before may have left entries past the topic's 110 lines.
    for (int i = 111; i < kBookLines; ++i)
        book.lines[i] = PString("stale");
    auto lines = Show(kTopicGeneral, Mz("Długi"), Repeat("key Down", 115) + "key Esc\n", file);
    EXPECT_EQ(book.lineCount, 111);
    EXPECT_EQ(book.topLine, 110);
    for (int r = 0; r < 12; ++r)
        for (const auto& t : TrimmedTextsAt(lines, kX + 22, kY + 111 + 10 * r))
            EXPECT_NE(t, "stale");
}

TEST_F(TopicWindowTest, RowsEraseTheirPreviousTextBeforeDrawing) {
    for (int i = 1; i <= 14; ++i)
        book.lines[i] = PString("line " + std::to_string(i));
    book.lines[3] = PString(std::string(60, 'x'));
    book.topLine = 2;
    book.scrollDelta = -1;
    auto lines = TextLinesOf([&] { DrawTopicLines(kX, kY, book); });
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], TextLine(121, 210, 1, 15, "line 1"));
    EXPECT_EQ(lines[1], TextLine(121, 210, 1, 0, "line 2"));
    EXPECT_EQ(lines[3], TextLine(121, 220, 1, 0, std::string(53, 'x')));
    EXPECT_EQ(lines[23], TextLine(121, 320, 1, 0, "line 13"));
}

TEST_F(TopicWindowTest, WindowClosesOnEscEnterKAndTheOkButton) {
    struct {
        const char* first;
        bool closes;
    } rows[] = {
        {"key Esc", true},
        {"key Enter", true},
        {"type k", true},
        {"type K", true},
        {"click 150 150", true},
        {"type x", false},
        {"key Space", false},
        // No picture button in this mode, so its letter does nothing.
        {"type o", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.first);
        auto lines = Show(kTopicGeneral, Mz("Tlen"), std::string(r.first) + "\nkey Esc\n");
        EXPECT_EQ(platform::ScriptUsedUp(), !r.closes);
        EXPECT_FALSE(HasPrefix(lines, "text 108 110 font=0 dir=0 size=1 color=15 \"Rysunek"));
        ClearInput();
    }
}

TEST_F(TopicWindowTest, PictureButtonShowsTheShellsAndKeepsTheScrollPosition) {
    struct {
        const char* script;
        int topLine;
    } rows[] = {
        {"type o\nkey Enter\nkey Esc\n", 1},
        {"click 249 150\nkey Enter\nkey Esc\n", 1},
        {"key Down\nkey Down\ntype o\nkey Enter\nkey Esc\n", 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.script);
        auto lines = Show(kTopicElement, Mz("Radon"), r.script);
        EXPECT_TRUE(platform::ScriptUsedUp());
        auto titles = TrimmedTextsAt(lines, kX + 9, kY + 11);
        std::vector<std::string> expected = {"Informacja o pierwiastku", "Rysunek -Radon",
                                             "Informacja o pierwiastku"};
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(book.topLine, r.topLine);
        auto firstRow = TrimmedTextsAt(lines, kX + 22, kY + 111);
        ASSERT_FALSE(firstRow.empty());
        EXPECT_EQ(Mz(firstRow.back()), book.lines[r.topLine]) << "redrawn where it was";
    }
}

TEST_F(TopicWindowTest, FlashShowsEveryElementWhoseNameBeginsWithTheKey) {
    struct {
        const char* key;
        std::vector<std::string> names;
        std::vector<std::string> latin;
    } rows[] = {
        {"Rad", {"Radon", "Rad"}, {"Radon", "Radium"}},
        {"Wodór", {"Wodór"}, {"Hydrogenium"}},
        // Exact bytes: case counts here.
        {"rad", {}, {}},
        {"", {}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        auto lines = TraceLinesOf([&] { FlashElementName(22, 377, Mz(r.key), book); });
        EXPECT_EQ(TrimmedTextsAt(lines, 28, 383), r.names);
        EXPECT_EQ(TrimmedTextsAt(lines, 28, 397), r.latin);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "wait 99"),
                  static_cast<long>(r.names.size()));
        EXPECT_EQ(book.lines[8].View().substr(0, 4), "Tlen");
    }
}

TEST_F(TopicWindowTest, WarningNamesTheKeyThatWasNotFound) {
    const PString missing = PString((dir / "CH-INFO.PTC").string());
    struct {
        const char* name;
        PString file;
        const char* key;
        uint8_t result;
        std::vector<std::string> flashed;
    } rows[] = {
        {"missing file", missing, "Rad", 0, {"Radon", "Rad"}},
        {"missing file, no element", missing, "Okres 1", 0, {}},
        {"unknown key", kFixture, "Złoto", 1, {}},
        {"behind the empty line", kFixture, "Ukryty", 1, {}},
        {"empty key", kFixture, "", 1, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto lines = Show(kTopicElement, Mz(r.key), "key Enter\n", r.file);
        EXPECT_EQ(result, r.result);
        EXPECT_TRUE(platform::ScriptUsedUp());
        EXPECT_EQ(TrimmedTextsAt(lines, 28, 383), r.flashed);
        EXPECT_TRUE(Drawn(lines, TextLine(kX + 9, kY + 44 + 11, 1, 15, "Uwaga!")));
        auto message = TrimmedTextsAt(lines, kX + 69, kY + 44 + 44);
        ASSERT_EQ(message.size(), 1u);
        EXPECT_EQ(message[0], std::string("Nie mogę znaleźć:") + (*r.key ? " " : "") + r.key);
        EXPECT_FALSE(HasPrefix(lines, "text 108 110 font=0 dir=0 size=1 color=15 \"Informacja"));
    }
}

TEST_F(TopicWindowTest, CtrlXAndCtrlQEndTheProgram) {
    for (const char* key : {"key Ctrl+X\n", "key Ctrl+Q\n"}) {
        SCOPED_TRACE(key);
        EXPECT_EXIT(
            {
                QueueInput(key);
                ShowTopic(kX, kY, kTopicElement, kFixture, Mz("Radon"), book);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
