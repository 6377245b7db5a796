// The state of the one game that the program shows. The window layer keeps it in its
// record and hands it to the commands, the start and the cell entry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/game_view.h"
#include "game/settings.h"
#include "generator/random.h"
#include "solver/puzzle_start.h"

// Whoever destroys a GameState includes game/board.h.
struct Board;

// Edit composes a puzzle, Game plays it; the window starts in Edit.
enum class GameMode : std::int32_t { Game = 1, Edit = 2 };

struct GameState {
    std::unique_ptr<Board> board;  // from the main window's creation to its close
    // The window the game is shown in, for as long as the board lives (nullptr before and
    // after): the game reaches it only by handing it to the services of game/game_view.h.
    WindowHandle view = nullptr;
    Settings settings;             // as read at start-up; the window keeps its place here
    GameMode gameMode = GameMode::Edit;
    std::int32_t currentLevel = 0;  // Level of the last puzzle rated by a start
    std::uint8_t debugMode = 0;
    std::uint8_t showingAnswer = 0;  // while Solve's notice is up
    std::uint8_t boardTouched = 0;   // a press on the window or a Load since the last Restart
    bool hintSwitch = false;         // a right press on an empty cell in a game writes its candidates
    // The count of the last start past the digit count, and its rating once made: a start
    // refused for no solution or several is rated only when the Level is first needed
    // (levelOfLastStart).
    std::optional<PuzzleStart> lastStart;
    // Counts the starts and the Clears. A command that waits for a notice's nested loop
    // compares it before and after, to tell whether the board still holds its game.
    std::uint32_t boardChanges = 0;
    // New's random numbers, seeded from the clock when first drawn.
    RandomSource random;
};
