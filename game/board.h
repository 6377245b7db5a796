// The board with its puzzle and answer grids, the game state, and starting a game.
#pragma once

#include <cstdint>

#include "game/game_view.h"
#include "model/cell.h"
#include "model/grid.h"

struct PuzzleStart;

using GameMode = std::int32_t;
constexpr GameMode Game = 1;
constexpr GameMode Edit = 2;

constexpr std::int32_t kMinimumGivens = 15;

struct Board {
    WindowHandle mainWindow;
    Grid puzzle;
    Grid answer;

    explicit Board(WindowHandle window);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void clearAll();
    void restart();

    // Cell operations on the puzzle grid.
    std::int16_t digitAt(std::int16_t row, std::int16_t col) const;
    bool clearCellAt(std::int16_t row, std::int16_t col);
    bool clearPlayerDigitAt(std::int16_t row, std::int16_t col);

    // Hints: candidate sets of the puzzle grid as the digits on it leave them. Every
    // cell's candidates are recomputed; the result is the cell's.
    DigitSet candidatesAt(std::int16_t row, std::int16_t col);
    void eliminateUnits(UnitKind kind);
    bool writeHint(std::int16_t row, std::int16_t col, std::int16_t set);
};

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

void newGame();
bool startGame(const Grid& grid);
// currentLevel, after rating the grid of a refused start if that is still to be done.
std::int32_t levelOfLastStart();
void setMode(std::int32_t mode);
// Text of status pane 0; for Game mode in one buffer that the next call overwrites.
const char* modeText(std::int32_t mode);
