// What mathpad's typed-answer tests show after each answer.
#include "mathpad/quizzes/quiz_feedback.h"

#include "panekit/helpers.h"
#include "panekit/platform/graphics.h"
#include "panekit/platform/system.h"
#include "panekit/quiz.h"
#include "panekit/text.h"

namespace {

constexpr int kMessageChars = 32;
constexpr int kFeedbackMs = 999;

} // namespace

void ShowAnswerFeedback(int x, int y, bool right, Pane& pane) {
    const PString message = SubPString(PickFeedbackMessage(right), 1, kMessageChars);
    DrawFace(false, right, x + 355, y + 155);
    SetTextStyle(bgi::DEFAULT_FONT, 0, 1, pane);
    TypeText(x + 11, y + 184, right ? bgi::WHITE : bgi::RED, message, pane);
    dos::Delay(kFeedbackMs);
    TypeText(x + 11, y + 184, bgi::LIGHTGRAY, message, pane);
    DrawFace(true, right, x + 355, y + 155);
}
