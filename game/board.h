// The board with its puzzle and answer grids, the game state, and starting a game.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "model/cell.h"
#include "model/grid.h"

constexpr std::int32_t kMinimumGivens = 15;

struct Board {
    Grid puzzle;
    Grid answer;

    Board() = default;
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

void newGame(GameState& game);
bool startGame(GameState& game, const Grid& grid);
// currentLevel, after rating the grid of a refused start if that is still to be done.
std::int32_t levelOfLastStart(GameState& game);
void setMode(GameState& game, GameMode mode);
// Text of status pane 0.
std::string modeText(const GameState& game, GameMode mode);
