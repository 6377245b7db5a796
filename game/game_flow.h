// The flow of a game: a new puzzle, the start that checks and rates the puzzle on the
// board, and the mode that a start or a return to Edit sets, with its status text.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "model/grid.h"

constexpr std::int32_t kMinimumGivens = 15;

// New: a generated puzzle on the board as givens, then its start.
void newGame(GameState& game);
// Starts a game with the grid: when it holds kMinimumGivens digits or more and has exactly
// one solution, Game mode, its Level and the solution as the answer; otherwise Edit mode
// and a notice of why. True when the game started.
bool startGame(GameState& game, const Grid& grid);
// currentLevel, after rating the grid of a refused start if that is still to be done.
std::int32_t levelOfLastStart(GameState& game);
void setMode(GameState& game, GameMode mode);
// Text of status pane 0.
std::string modeText(const GameState& game, GameMode mode);
