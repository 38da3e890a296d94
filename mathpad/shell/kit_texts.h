// The texts mathpad hands over to the kit: its quiz messages and about box default.
#pragma once

#include "panekit/program_texts.h"

ProgramTexts MathpadKitTexts();
