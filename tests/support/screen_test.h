// Kit tests on the headless screen: fixtures that reset it, pixel counts and drawn texts.
#pragma once

#include <gtest/gtest.h>

#include "panekit/platform/graphics.h"

#include <string>
#include <vector>

// Hides the mouse for the suite; before each test empties the queued input, frees the mouse
// range and clears the whole screen. Fixtures that need more call ScreenTest::SetUp() first.
class ScreenTest : public testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

// Starts on a black screen with no queued input; at the end every queued key must have been
// read, and the kit goes back to mathpad's flavour.
class QueuedInputTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Paints the whole screen in one colour, so the pixels a test leaves untouched show.
void FillScreen(bgi::Color color);
// Pixels of the colour in the box, corners included.
int CountColor(int x1, int y1, int x2, int y2, int color);
// The trace line of a font 0, size 1, horizontal text.
std::string TextLine(int x, int y, int color, const std::string& text);
bool Drawn(const std::vector<std::string>& lines, const std::string& line);
// Whether any "text ..." line holds part.
bool AnyTextContains(const std::vector<std::string>& lines, const std::string& part);
// The quoted text at the end of a "text ..." trace line.
std::string QuotedText(const std::string& line);
// The quoted texts of the trace lines drawn at (x, y), in order.
std::vector<std::string> TextsAt(const std::vector<std::string>& trace, int x, int y);
// The graded tests' feedback messages typed out at (x, y) in black, each as it stood when its
// 999 ms pause began, in order.
std::vector<std::string> FeedbackMessages(const std::vector<std::string>& trace, int x, int y);
