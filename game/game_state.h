// The state of the one game that the program shows. The main window owns it and hands it
// to the commands, the start and the cell entry.
#pragma once

#include <cstdint>

struct Board;
class Solver;

using GameMode = std::int32_t;
constexpr GameMode Game = 1;
constexpr GameMode Edit = 2;

// The rating of a start refused because the grid has no solution or several: the digits
// it looked at, rated only when the Level is first needed (levelOfLastStart).
struct DeferredRating {
    bool pending;
    std::int16_t digits[81];
};

struct GameState {
    Board* board = nullptr;  // from the main window's creation to its close
    GameMode gameMode = Edit;
    std::int32_t currentLevel = 0;  // Level of the last puzzle rated by a start
    std::uint8_t debugMode = 0;
    std::uint8_t showingAnswer = 0;  // while Solve's notice is up
    std::uint8_t boardTouched = 0;   // a press on the window or a Load since the last Restart
    Solver* answerSolver = nullptr;  // the count of the last start past the digit count
    // Counts the starts and the Clears. A command that waits for a notice's nested loop
    // compares it before and after, to tell whether the board still holds its game.
    std::uint32_t boardChanges = 0;
    DeferredRating deferredRating = {false, {}};
};
