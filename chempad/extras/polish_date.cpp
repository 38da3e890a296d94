// The time and date with Polish weekday and month names, and their small "Czas i data" box.
#include "chempad/extras/polish_date.h"

#include "panekit/frames.h"
#include "panekit/mouse.h"
#include "panekit/platform/system.h"
#include "panekit/text.h"

namespace {

struct NamePair {
    PString english;
    PString polish;
};

const NamePair kDays[7] = {
    {"Monday"_mz, "Poniedziałek"_mz}, {"Tuesday"_mz, "Wtorek"_mz}, {"Wednesday"_mz, "Środa"_mz},
    {"Thursday"_mz, "Czwartek"_mz},   {"Friday"_mz, "Piątek"_mz},  {"Saturday"_mz, "Sobota"_mz},
    {"Sunday"_mz, "Niedziela"_mz},
};

const NamePair kMonths[12] = {
    {"January"_mz, "Styczeń"_mz},
    {"February"_mz, "Luty"_mz},
    {"March"_mz, "Marzec"_mz},
    {"April"_mz, "Kwiecień"_mz},
    {"May"_mz, "Maj"_mz},
    {"June"_mz, "Czerwiec"_mz},
    {"July"_mz, "Lipiec"_mz},
    {"August"_mz, "Sierpień"_mz},
    {"September"_mz, "Wrzesień"_mz},
    {"October"_mz, "Październik"_mz},
    {"November"_mz, "Listopad"_mz},
    {"December"_mz, "Grudzień"_mz},
};

template <int N> void Translate(PString& out, const PString& english, const NamePair (&table)[N]) {
    for (const NamePair& pair : table)
        if (pair.english == english) {
            out = pair.polish;
            return;
        }
}

} // namespace

void PolishDayName(PString& out, const PString& englishName) {
    Translate(out, englishName, kDays);
}

void PolishMonthName(PString& out, const PString& englishName) {
    Translate(out, englishName, kMonths);
}

void ShowDateTimePl(int x, int y, int wait_ms, Pane& pane) {
    ReadDate(pane);
    PString time, day, month;
    TimeText(time, pane);
    PolishDayName(day, pane.dayName);
    PolishMonthName(month, pane.monthName);

    PlacePane(x, y, 244, 99, bgi::BLACK, pane);
    ConfineMouse(x, y, 244, 99);
    DrawPane(pane);
    PaneTitle(bgi::DARKGRAY, bgi::WHITE, "Czas i data"_mz, pane);
    SetTextStyleColor(0, 0, 1, bgi::BLACK, pane);
    DrawText(x + 12, y + 33, "Czas: "_mz + time, pane);
    DrawText(x + 12, y + 44, "Data: "_mz + pane.dateText, pane);
    DrawText(x + 28, y + 66, "Dzień: "_mz + day, pane);
    DrawText(x + 12, y + 77, "Miesiąc: "_mz + month, pane);
    dos::Delay(wait_ms);
}
