// The board with its puzzle and answer grids, the game state and the commands.
#pragma once

#include <cstdint>

#include "game/game_view.h"
#include "model/cell.h"
#include "model/grid.h"

struct PuzzleStart;

using GameMode = std::int32_t;
constexpr GameMode Game = 1;
constexpr GameMode Edit = 2;

// Board geometry, client pixels of the main window.
constexpr std::int32_t kBoardLeft = 20;
constexpr std::int32_t kCellSize = 40;
constexpr std::int32_t kBoardSize = 9 * kCellSize;
constexpr std::int32_t kMemoZoneHeight = 16;
constexpr std::int32_t kMinimumGivens = 15;

// Top edge of the grid: the toolbar's outer height + 20 once the window exists.
extern std::int32_t boardTop;

// Left, top, right, bottom; right and bottom exclusive.
struct CellRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct CellHit {
    bool hit;
    std::int16_t col;
    std::int16_t row;
    bool memoZone;  // the cell's upper 16 pixel rows
};

CellHit hitTest(std::int32_t x, std::int32_t y);

struct Board {
    WindowHandle mainWindow;
    WindowHandle entryBox;
    void* paintDc;  // device context of the paint in progress
    Grid puzzle;
    Grid answer;

    // The entry box is made by the window layer, which owns the edit control.
    Board(WindowHandle window, WindowHandle box);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void clearAll();
    void restart();

    // The cell's rectangle in a program-wide record, or nullptr for a point on no cell.
    const CellRect* cellRect(std::int32_t x, std::int32_t y) const;

    // Hints: candidate sets of the puzzle grid as the digits on it leave them.
    std::int16_t candidatesAt(std::int32_t x, std::int32_t y);
    DigitSet recomputeCandidates(std::int16_t col, std::int16_t row);
    void eliminateUnits(UnitKind kind);
    bool writeHint(std::int32_t x, std::int32_t y, std::int16_t set);

    // Defined by the window layer.
    void paint(bool showAnswer);
    void drawGrid();
    void drawCells(const Grid& grid);
    void drawText(const char* text, std::int32_t size, std::uint32_t colour, bool bold, std::int32_t left,
                  std::int32_t top, std::int32_t right, std::int32_t bottom);
    void showEntryBox(std::int32_t x, std::int32_t y);
};

// Cell operations on the puzzle grid under a client point.
std::int16_t digitAt(std::int32_t x, std::int32_t y);
bool clearCellAt(std::int32_t x, std::int32_t y);
bool clearPlayerDigitAt(std::int32_t x, std::int32_t y);

// Program-wide game state.
extern Board* board;
extern GameMode gameMode;
extern std::int32_t currentLevel;
extern std::uint8_t debugMode;
extern std::uint8_t showingAnswer;
extern std::uint8_t boardTouched;
// The count of the last start that got past the digit count, and its rating once made.
extern PuzzleStart* lastStart;
// Counts the starts and the Clears. A command that waits for a notice's nested loop
// compares it before and after, to tell whether the board still holds its game.
extern std::uint32_t boardChanges;

void onCommand(WindowHandle window, int id, std::uint8_t& touched);
void newGame();
bool startGame(const Grid& grid);
// currentLevel, after rating the grid of a refused start if that is still to be done.
std::int32_t levelOfLastStart();
void setMode(std::int32_t mode);
// Text of status pane 0; for Game mode in one buffer that the next call overwrites.
const char* modeText(std::int32_t mode);
