// The sample compounds test chempad writes when its test file is missing, as the tests expect it.
#pragma once

#include <utility>

// Each question's name and formula, in file order.
inline constexpr std::pair<const char*, const char*> kSampleTestQuestions[13] = {
    {"Azotan srebra", "AgNO3"},
    {"Chlorek glinu", "AlCl3"},
    {"Siarczan glinu i potasu", "AlK(SO4)2"},
    {"Siarczan glinu", "Al2(SO4)3"},
    {"Chlorek baru", "BaCl2"},
    {"Chlorek wapnia", "CaCl2"},
    {"Wodorotlenek wapnia", "Ca(OH)2"},
    {"Siarczan wapnia", "CaSO4"},
    {"Siarczan kadmu", "CdSO4"},
    {"Siarczan miedzi(II)", "CuSO4"},
    {"Siarczan zelaza(II)", "FeSO4"},
    {"Bromek potasu", "KBr"},
    {"Jodek potasu", "KI"},
};
