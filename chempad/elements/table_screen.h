// The periodic-table home screen: its colours and origin, its drawing and the saved screen area.
#pragma once

#include <cstdint>

#include "chempad/shell/chem_shell.h"
#include "panekit/pane.h"
#include "panekit/platform/graphics.h"
#include "panekit/pstring.h"

// The largest rectangle SaveTableArea keeps: the area every other screen opens over.
constexpr int kSavedAreaMaxW = 499;
constexpr int kSavedAreaMaxH = 255;
// Image header (two sizes of two bytes) and one byte per pixel.
constexpr unsigned kSavedAreaBytes = 4u + (kSavedAreaMaxW + 1u) * (kSavedAreaMaxH + 1u);

struct TableScreen {
    bgi::Color metalColor = bgi::CYAN;
    bgi::Color nonmetalColor = bgi::LIGHTCYAN;
    bgi::Color metalloidColor = bgi::LIGHTGREEN;
    bgi::Color cellTextColor = bgi::BLACK;
    bgi::Color labelColor = bgi::YELLOW;
    bgi::Color labelTextColor = bgi::BLACK;
    bgi::Color gasColor = bgi::MAGENTA;
    // Added to every coordinate of the screen.
    int16_t originX = 0, originY = 0;
    // The kit record used for text output.
    Pane* pane = &MainPane;
    // The image taken by SaveTableArea, in a buffer of kSavedAreaBytes reserved once (Table's
    // own); savedBytes is 0 until something was taken.
    uint8_t* savedArea = nullptr;
    unsigned savedBytes = 0;
};

// chempad's one table screen, drawing with MainPane.
extern TableScreen Table;

void SetTableOrigin(int x, int y, TableScreen& table);
// The cell and label colours; the defaults are the starting ones.
struct TableColors {
    bgi::Color metal = bgi::CYAN;
    bgi::Color nonmetal = bgi::LIGHTCYAN;
    bgi::Color metalloid = bgi::LIGHTGREEN;
    bgi::Color gas = bgi::MAGENTA;
    bgi::Color cellText = bgi::BLACK;
    bgi::Color labelFill = bgi::YELLOW;
    bgi::Color labelText = bgi::BLACK;
};
void SetTableColors(const TableColors& colors, TableScreen& table);
// Origin (0, 0), the starting colours, then the whole screen.
void ShowTableScreen(const PString& title, TableScreen& table);
// The whole screen but the corner ribbon, which the callers draw after it.
void DrawTableScreen(const PString& title, TableScreen& table);
// The three texts of an element cell, top to bottom.
struct CellTexts {
    PString number{};
    PString symbol{};
    PString mass{};
};
// One element cell at (x, y), 33 x 45; threeLetters draws the symbol letter by letter.
void DrawElementCell(int x, int y, uint8_t threeLetters, bgi::Color fillColor,
                     const CellTexts& texts, TableScreen& table);
// kind 1 a group label (33 x 22), 2 a period number (15 x 45), 3 the wide VIIIB label (99 x 27).
void DrawTableLabel(int x, int y, int kind, const PString& text, TableScreen& table);
// The legend box with its top-left corner at (x, y); the screen puts it at (162, 35).
void DrawLegend(int x, int y, TableScreen& table);
// The corner ribbon at (originX + 7, originY + 399).
void DrawRibbon(TableScreen& table);
// Takes the image of (x, y)-(x + w, y + h); a rectangle beyond the reserved size keeps nothing.
void SaveTableArea(int x, int y, int w, int h, TableScreen& table);
// Puts the saved image back with its top-left corner at (x, y), copying; nothing when none.
void PutTableArea(int x, int y, TableScreen& table);
