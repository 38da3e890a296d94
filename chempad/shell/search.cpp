// The search box (Ctrl+F and the main menu's "Znajdż"): a typed text opens the topic, element or
// molar mass it names, or offers the nearest keys under "Czy chodziło o:".
#include "chempad/elements/molar_mass_window.h"
#include "chempad/elements/topic_window.h"
#include "chempad/extras/polish_input.h"
#include "chempad/shell/chem_shell.h"
#include "chempad/shell/shell_parts.h"
#include "chempad/shell/topic_search.h"
#include "panekit/mouse.h"
#include "panekit/pickmenu.h"

namespace {

const PString kInfoFile = "CH-INFO.PTC"_mz;
const PString kNearTitle = "Czy chodziło o:"_mz;

// The list lies inside the saved table area, so RestoreTable repairs it.
constexpr int kNearX = 121;
constexpr int kNearY = 126;
constexpr int kNearWidestChars = 40;
constexpr int kNearNarrowestChars = 20;
// The title-bar style, its rows 27 pixels below the corner.
constexpr int kNearStyle = 1;
constexpr int kNearRowsTop = 36;
constexpr int kRowHeight = 16;

SearchIndex Index;
FormulaMass Mass;

// The nearest keys as a pick menu; the chosen key's place in the index, or -1 after Esc.
int PickNearKey(const SearchAnswer& answer) {
    int widest = kNearNarrowestChars;
    for (int k = 0; k < answer.nearCount; ++k) {
        PString item = "&"_mz;
        item.Append(static_cast<char>('1' + k));
        item.Append(". "_mz);
        item.Append(Index.keys[answer.near[k]].key);
        SetMenuItem(k, item, MainMenuBox);
        if (item.length > widest) widest = item.length;
    }
    // PickMenu wants two entries; a lone key gets an empty second row that picks nothing.
    const int rows = answer.nearCount < 2 ? 2 : answer.nearCount;
    if (answer.nearCount < 2) SetMenuItem(1, PString(), MainMenuBox);
    SetMenuColors(bgi::RED, bgi::BLACK, bgi::LIGHTCYAN, MainMenuBox);
    const int width = widest > kNearWidestChars ? kNearWidestChars : widest;
    const MenuCode code =
        PickMenu(kNearX, kNearY, width, kNearRowsTop + kRowHeight * rows,
                 {.style = kNearStyle, .frameColor = bgi::BLACK}, kNearTitle, MainMenuBox);
    if (code == kMenuEscaped || code >= answer.nearCount) return -1;
    return answer.near[code];
}

void OpenFound(int key, const PString& heading) {
    FoundTopic topic;
    topic.line = Index.keys[key].line;
    topic.key = Index.keys[key].key;
    topic.heading = heading;
    ShowFoundTopic(kTopicX, kTopicY, kInfoFile, topic, Book);
    RestoreTable();
}

} // namespace

void SearchTopics(const PString& title) {
    PString text;
    AskText(text, 121, 126, 49, title, "Podaj tekst:"_mz, {}, MainPane);
    if (text.Empty()) return;
    // A file that cannot be read gets its own message from the topic window.
    if (!LoadSearchIndex(kInfoFile, Index, Book)) {
        OpenTopic(kTopicQuick, text);
        return;
    }
    const SearchAnswer answer = AnswerSearch(text, Index, Mass);
    switch (answer.rank) {
    case SearchRank::kExactKey:
    case SearchRank::kPrefix:
        // The text as typed heads the topic, as a heading that begins with it always has.
        OpenFound(answer.key, text);
        break;
    case SearchRank::kElement:
        if (answer.key >= 0)
            OpenFound(answer.key, answer.elementName);
        else
            OpenTopic(kTopicQuick, answer.elementName);
        break;
    case SearchRank::kFormula:
        ShowMolarMass(kTopicX, kTopicY, text, Mass, Book);
        RestoreTable();
        break;
    case SearchRank::kPlain:
        OpenFound(answer.key, Index.keys[answer.key].key);
        break;
    case SearchRank::kNear: {
        HideMouse();
        RestoreTable(); // the search box goes; the list takes its place
        const int key = PickNearKey(answer);
        RestoreTable();
        if (key >= 0) OpenFound(key, Index.keys[key].key);
        break;
    }
    case SearchRank::kNothing:
        OpenTopic(kTopicQuick, text);
        break;
    }
}
