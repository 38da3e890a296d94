// The topic window: an information text from the topic file with scrolling and a picture button.
#pragma once

#include <cstdint>

#include "chempad/elements/line_book.h"
#include "panekit/click_box.h"
#include "panekit/pstring.h"

// The topic window's modes: each has its own title; the element and the index add the picture
// button.
enum TopicMode : int {
    kTopicQuick = 0,       // "Szybka informacja": a text the pupil typed
    kTopicGeneral = 1,     // "Informacja"
    kTopicGroup = 2,       // "Informacja o grupach"
    kTopicPeriod = 3,      // "Informacja o okresach"
    kTopicElement = 4,     // "Informacja o pierwiastku"
    kTopicIndex = 5,       // "Alfabetyczny spis pierwiastków"
    kTopicDictionary = 6,  // "Słowniczek"
    kTopicDefinitions = 7, // "Definicje i prawa"
};

// The information window's corner over the table screen.
constexpr int kTopicX = 99;
constexpr int kTopicY = 99;

// ShowTopic at the usual corner on "CH-INFO.PTC", then the table is put back.
void OpenTopic(TopicMode mode, const PString& key);
// Shows the topic for the key, or the warning "Nie mogę znaleźć: " + key. Returns 1 when the
// file exists, else 0.
uint8_t ShowTopic(int x, int y, TopicMode mode, const PString& file, const PString& key,
                  LineBook& book);
// A topic the search found, shown with a heading of its own.
struct FoundTopic {
    TopicMode mode = kTopicQuick;
    // The heading's line in the file (from 0); -1 reads the first heading for the key.
    int32_t line = -1;
    // Names the element for the picture and for the flash of a missing file.
    PString key;
    PString heading;
};
// As ShowTopic, for a topic the search found.
uint8_t ShowFoundTopic(int x, int y, const PString& file, const FoundTopic& topic, LineBook& book);
// The title of a topic mode; a value outside the modes gives kTopicGeneral's.
PString TopicTitle(TopicMode mode);
// The please-wait box shown while the file is searched; it stays on screen.
void ChemWaitBox(int x, int y, LineBook& book);
// Shows, one after another, the name and Latin name of every element whose name starts with
// the key (exact bytes); fills lines[1..110] with the element lines.
void FlashElementName(int x, int y, const PString& key, LineBook& book);
// The window without its text rows.
void DrawTopicWindow(int x, int y, const PString& title, const PString& key, LineBook& book);
// The twelve visible rows from topLine, the previous rows (topLine + scrollDelta) erased first.
void DrawTopicLines(int x, int y, LineBook& book);
// The viewer's click boxes, from the window's corner: OK, the picture button, and the scroll
// bar's arrows (which answer only when the topic has a bar).
constexpr ClickBox kTopicOkBox = {12, 40, 102, 65};
constexpr ClickBox kTopicPictureBox = {105, 40, 193, 65};
constexpr ClickBox kTopicScrollUpBox = {456, 67, 478, 85};
constexpr ClickBox kTopicScrollDownBox = {456, 213, 478, 231};
// The window's loop until OK, Esc, Enter or K; Ctrl+X and Ctrl+Q end the program.
void RunTopicViewer(uint8_t withPicture, int x, int y, const PString& title, const PString& key,
                    LineBook& book);
