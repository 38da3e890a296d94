// Kit tests under each program's hand-over: its texts and input-line rules, set as at its start.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "panekit/inputline.h"
#include "panekit/program_texts.h"

// One program as the kit sees it, and what its Parts say the kit then shows.
struct ProgramCase {
    const char* name;
    ProgramTexts (*texts)();
    InputLineRules (*rules)();
    // Praise and reproach messages, each; the last praise (UTF-8).
    int messageCount;
    const char* lastPraise;
    // The about box's second line when its caller passes none.
    const char* aboutLineB;
    // The test result box's rule: from x + inset, this long.
    int resultRuleInset, resultRuleWidth;
};

// gtest names the program in a failure instead of dumping the record's bytes.
void PrintTo(const ProgramCase& program, std::ostream* out);

// Hands the program's texts and rules to the kit.
void HandOver(const ProgramCase& program);
// Back to what the kit tests start with: mathpad's texts, the input line's default rules.
void HandOverMathpad();

// The parameters of a suite that runs under both programs, and their names in test names:
//   INSTANTIATE_TEST_SUITE_P(BothPrograms, Fixture, EachProgram(), ProgramName);
testing::internal::ParamGenerator<ProgramCase> EachProgram();
std::string ProgramName(const testing::TestParamInfo<ProgramCase>& info);

// A fixture run once per program: Base's set-up, then the program's hand-over; mathpad's
// comes back after.
template <typename Base>
class UnderEachProgram : public Base, public testing::WithParamInterface<ProgramCase> {
  protected:
    void SetUp() override {
        Base::SetUp();
        HandOver(this->GetParam());
    }
    void TearDown() override {
        HandOverMathpad();
        Base::TearDown();
    }
};
