// The teacher password: its setting and the dialog that asks for it.
#pragma once

#include <cstdint>

#include "panekit/pstring.h"

// MATHPAD_TEACHER_PASSWORD when set, else the shipped value.
PString TeacherPassword();
// At start: one line on stderr when the password setting could not be typed into the field.
void ReportUnusablePasswordSetting();
// 1 when the typed text equals the teacher password, else 0; the dialog is erased after.
uint8_t AskTeacherPassword(int x, int y);
