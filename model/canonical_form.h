// The canonical form of a puzzle: one representative of all the puzzles that are the same up
// to a rearrangement of the grid and a renaming of the digits, so that equivalent puzzles
// are found by comparing texts.
//
// The rearrangements are those that keep every row, column and box a unit: transposition,
// permutations of the bands, of the stacks, of the rows inside each band and of the columns
// inside each stack (2 x 6^8 = 3,359,232). The canonical form is the smallest, as an
// 81-character text of '0' (empty, sorting first) and '1' to '9', of all those
// rearrangements with the digits renamed in the order they first appear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/digits.h"

struct CanonicalForm {
    char text[82];  // 81 characters '0' to '9' and a NUL
};

// The search for the canonical form with its working space, kept between calls so that a
// run over many puzzles allocates once.
struct Canonicalizer {
    // Any grid of digits is taken, a digit twice in a unit included.
    CanonicalForm canonicalForm(const Digits& digits);

    // The rows of the result laid out so far, with what is still open about their columns.
    struct Layout {
        std::uint8_t col[9];     // column of the grid at each column of the result
        std::uint8_t label[10];  // new name of each digit, 0 while it has not appeared
        std::uint8_t nextLabel;
        std::uint8_t transposed;
        std::uint8_t band;       // of the rows being laid out, 3 between bands
        std::uint16_t tied;      // bit p: columns p and p + 1 of the result may still be swapped
        std::uint16_t usedRows;  // rows of the grid laid out so far
    };

    // One level of the search, a row of the result: the layouts kept and the row being laid.
    struct Level {
        std::vector<Layout> kept;                 // those whose row has the smallest text so far
        const std::uint8_t* rowDigits = nullptr;  // the row being laid, by column of the grid
        std::uint8_t rowText[9];                  // its text so far
        std::uint8_t smallest[9];                 // the smallest text of the level so far
        bool open = true;                         // nothing kept yet on this level
    };

  private:
    std::uint8_t grid_[2][9][9];   // the grid as given and transposed, [row][column]
    std::vector<Layout> layouts_;  // the layouts of the level laid out last
    Level level_;                  // the level being laid out
};

// The same with a working space of its own, for a single puzzle.
CanonicalForm canonicalForm(const Digits& digits);
