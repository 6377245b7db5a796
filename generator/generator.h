// Makes puzzles with exactly one solution: a random complete grid, then digging.
#pragma once

#include <cstdint>

#include "generator/random.h"
#include "generator/symmetry.h"
#include "model/cell.h"
#include "model/digits.h"
#include "model/grid.h"

// A random complete grid: three seed boxes on the diagonal, the rest from the search.
class Generator {
  public:
    Grid cells;
    RandomSource& random;  // the caller's, for the seed boxes

    explicit Generator(RandomSource& source);
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    void fillBox(std::int16_t origin);
};

// A Generator's complete grid as digits.
Digits completeGrid(RandomSource& random);

// Empties whole orbits of a complete grid's digits (single cells without a symmetry),
// picked at random among those not yet tried, each only when the puzzle keeps exactly one
// solution, until `count` cells or more are empty or no orbit is left to try. An orbit
// that must stay stays: emptying more only adds solutions.
void digOrbits(RandomSource& random, Digits& digits, std::int32_t count, const Orbits& orbits);

// A new puzzle, as the New command, numpl-cli and numpl-bench all make it: a Generator's
// complete grid, then dug by the number of cells that digCount gives for the ReduceNumber
// as read; its digits become the givens of `puzzle`.
void newPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Grid& puzzle);
// newPuzzle with the givens laid out in the symmetry: the same complete grid and number of
// cells from the same random numbers, dug by the symmetry's orbits.
void newSymmetricPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Symmetry symmetry,
                        Grid& puzzle);

// The ReduceNumber range rule of the New command: 0 or less gives 45, 1 to 44 stand,
// 45 and more give 45 except in debug mode.
std::int32_t reduceNumberInRange(std::int32_t value, bool debugMode);
// The number of cells a new puzzle loses: the value in range, changed by -2 to +2.
std::int32_t digCount(RandomSource& random, std::int32_t valueRead, bool debugMode);
