// The teacher password: its setting and the dialog that asks for it.
#pragma once

#include <cstdint>

// At start: where the password comes from (the administrator's settings file, then
// MATHPAD_TEACHER_PASSWORD, then the shipped value); one line on stderr for a setting that
// cannot be used, which locks teacher mode for the run.
void FindTeacherPassword();
// The box saying teacher mode is locked, when it is; the screen is cleared after it.
void ShowTeacherLockBox();
// 1 when the typed text opens teacher mode, else 0; the dialog is erased after.
uint8_t AskTeacherPassword(int x, int y);
// `mathpad --set-teacher-password`; the exit code.
int SetTeacherPassword();
