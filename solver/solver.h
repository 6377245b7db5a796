// The Solver: one job on a puzzle (its rating, the count of its solutions, or its first
// solution), run on a working state made from the puzzle's digits.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/grid.h"
#include "solver/work_state.h"

class Solver {
  public:
    // A search call nested deeper than this gives up; a 9x9 grid never gets that deep.
    static constexpr std::int16_t kMaxDepth = 89;

    std::int16_t depth = 0;
    Level level = 1;
    std::int16_t solvedSweep = 1;
    std::int16_t Nums = 0;
    std::int32_t ansCount = 0;
    // Cleared by the callers that read `solution` only after a count of exactly one: a
    // count that finds several then leaves it as construction made it, and saves the
    // search for the first of them.
    bool firstOfSeveral = true;
    // The working grid. Every digit of the puzzle is a given here, so no search can
    // overwrite it.
    WorkState state;
    // The digits of the solution found by rate or countSolutions; the puzzle's own digits
    // until one is found.
    std::int8_t solution[81];

    // From the digits of the grid's cells, or of the digits as bits (0 for an empty cell).
    explicit Solver(const Grid& source);
    explicit Solver(const DigitSet digits[81]);

    // Run exactly one of the three jobs.
    bool rate();
    bool countSolutions();
    bool solveFirst(const Grid& destination);

  private:
    void start(const DigitSet digits[81]);
    bool rateFrom();
    void branchTo(int cell, std::int16_t digit, bool first);
    bool firstSolution(std::int8_t digits[81]);
    bool solveFrom();
};

// Digits (0 for none) into the cells of a grid, as givens where `given` is set and as
// players' digits elsewhere.
void copyDigits(const Grid& destination, const std::int8_t digits[81], const std::uint8_t given[81]);
