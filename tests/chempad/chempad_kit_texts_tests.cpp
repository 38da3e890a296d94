// What chempad hands over to the kit: its quiz lists, its about box line and its input rules.
#include <gtest/gtest.h>

#include "chempad/shell/kit_texts.h"
#include "panekit/quiz.h"

namespace {

TEST(ChempadKitTexts, SeventeenMessagesEachWithTheChemistryOnesLast) {
    const ProgramTexts texts = ChempadKitTexts();
    ASSERT_EQ(texts.praise.size(), 17u);
    ASSERT_EQ(texts.reproach.size(), 17u);
    EXPECT_EQ(texts.praise[0], "Bardzo dobrze !!!!"_mz);
    EXPECT_EQ(texts.reproach[3], "Chemikiem to ty nie będziesz !!!!"_mz);
    EXPECT_EQ(texts.praise[16], "Chyba polubisz chemię !!!"_mz);
    EXPECT_EQ(texts.reproach[16], "Chyba nie polubisz chemię !!!"_mz);
}

TEST(ChempadKitTexts, AboutLineAndResultRule) {
    const ProgramTexts texts = ChempadKitTexts();
    EXPECT_EQ(texts.aboutLineB, "ChemPad - chemistry helper"_mz);
    EXPECT_EQ(texts.resultRuleInset, 5);
    EXPECT_EQ(texts.resultRuleWidth, 345);
}

// The test binary starts as the program does, so the kit serves chempad's lists.
TEST(ChempadKitTexts, TheKitServesThemOnceHandedOver) {
    EXPECT_EQ(FeedbackMessageCount(), 17);
    EXPECT_EQ(FeedbackMessage(false, 17), "Chyba nie polubisz chemię !!!"_mz);
}

TEST(ChempadKitTexts, InputLineReadsOkPressedAsAnOptionAndTakesNamesInHighModes) {
    const InputLineRules rules = ChempadInputLineRules();
    EXPECT_TRUE(rules.okPressedDrawsWell);
    EXPECT_TRUE(rules.highModesTakeNames);
}

} // namespace
