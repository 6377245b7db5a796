// A game start, as the game, numpl-cli and numpl-bench all run it: the count of the
// puzzle's solutions and, when there is exactly one, its rating. A start refused because
// the puzzle has no solution or several leaves the rating until its Level is asked for.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/grid.h"
#include "solver/work_state.h"

struct PuzzleStart {
    DigitSet puzzle[81];  // the digits started from, as bits (0 for an empty cell)
    std::int32_t count;   // solutions: 0, 1, or 2 for several
    // The one solution when count is 1; else the puzzle's digits, or, counted with
    // firstOfSeveral, the first of several in the order of the Solver's search.
    std::int8_t solution[81];
    bool rated;
    Level level;
    std::int16_t solvedSweep;
    std::int16_t nums;  // the puzzle's digits

    // Takes the digits of the grid's cells, players' digits and givens alike.
    explicit PuzzleStart(const Grid& grid);
    // Takes the digits as bits, 0 for an empty cell.
    explicit PuzzleStart(const DigitSet digits[81]);

    void countSolutions(bool firstOfSeveral = false);
    // Rates the puzzle, unless that is done.
    void rate();
    // The solution into the cells of a grid: the puzzle's digits as givens, the others not.
    void copySolution(const Grid& destination) const;

  private:
    // The solution and nums before any count: the puzzle's own digits.
    void takePuzzleDigits();
};

// The count, and the rating when the count is one.
PuzzleStart startPuzzle(const Grid& grid);
