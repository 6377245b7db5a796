// Makes puzzles with exactly one solution: a random complete grid, then digging.
#pragma once

#include <cstdint>

#include "generator/random.h"
#include "model/cell.h"
#include "model/grid.h"

using DigState = std::int16_t;
constexpr DigState Open = 1;
constexpr DigState Removed = 2;
constexpr DigState Needed = 3;

struct DigMark {
    std::int16_t digit_;
    DigState state;

    explicit DigMark(std::int16_t d = 0) : digit_(d), state(d != 0 ? Open : Removed) {}
    std::int16_t digit() const { return digit_; }
    bool isOpen() const { return state == Open; }
    bool markRemoved();
    void markNeeded() { state = Needed; }
};

struct BoxOffset {
    std::int16_t col;
    std::int16_t row;
};
extern const BoxOffset boxOffsets[9];

class Generator {
  public:
    DigMark marks[81];
    Grid cells;  // the complete grid, then dug
    RandomSource& random;  // the caller's, for the seed boxes and the cells dug

    explicit Generator(RandomSource& source);
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    void dig(std::int32_t count);
    void fillBox(std::int16_t origin);
    bool pickOpenCell(std::int16_t& col, std::int16_t& row);
};

// A new puzzle, as the New command, numpl-cli and numpl-bench all make it: a Generator's
// complete grid, then dug by the number of cells that digCount gives for the ReduceNumber
// as read; its digits become the givens of `puzzle`.
void newPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Grid& puzzle);

// The ReduceNumber range rule of the New command: 0 or less gives 45, 1 to 44 stand,
// 45 and more give 45 except in debug mode.
std::int32_t reduceNumberInRange(std::int32_t value, bool debugMode);
// The number of cells a new puzzle loses: the value in range, changed by -2 to +2.
std::int32_t digCount(RandomSource& random, std::int32_t valueRead, bool debugMode);
