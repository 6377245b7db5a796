// A game start, as the game, numpl-cli and numpl-bench all run it: the count of the
// puzzle's solutions and, when there is exactly one, its rating. A start refused because
// the puzzle has no solution or several leaves the rating until its Level is asked for.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/digits.h"
#include "model/grid.h"
#include "solver/solver.h"

struct PuzzleStart {
    Digits puzzle;  // the digits started from
    // The count's and the rating's results as the Solver gave them; before its job each
    // holds the puzzle's digits as its solution and the rating its nums.
    SolutionCount counted;
    bool rated;
    Rating rating;

    // Takes the digits of the grid's cells, players' digits and givens alike.
    explicit PuzzleStart(const Grid& grid);
    explicit PuzzleStart(const Digits& digits);

    void countSolutions(bool firstOfSeveral = false);
    // Rates the puzzle, unless that is done.
    void rate();
    // The count's solution into the cells of a grid: the puzzle's digits as givens, the
    // others not.
    void copySolution(Grid& destination) const;

  private:
    void takePuzzleDigits();
};

// The count, and the rating when the count is one.
PuzzleStart startPuzzle(const Grid& grid);
