// What chempad hands over to the kit: its texts and the rules of the input line.
#pragma once

#include "panekit/inputline.h"
#include "panekit/program_texts.h"

ProgramTexts ChempadKitTexts();
InputLineRules ChempadInputLineRules();
