// The board: the puzzle grid that the player works on and the answer of its game, the
// operations on a cell that the presses make, and the hints.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/grid.h"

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
