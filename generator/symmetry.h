// Symmetric layouts of the givens: a new puzzle can be asked to keep its givens where a
// turn or a mirror of the board puts them again. Cells are then emptied an orbit at a time
// (a cell and its images under the symmetry), so the layout holds at every step.
#pragma once

#include <cstdint>

#include "generator/random.h"
#include "model/grid.h"

enum class Symmetry : std::int8_t {
    None,
    Rotate180,  // a half turn about the centre
    Rotate90,   // a quarter turn about the centre: orbits of four cells
    Mirror,     // left to right
    Flip,       // top to bottom
    Diagonal,   // about the main diagonal, top left to bottom right
};

// The names on the command line, in the order of the values, ended by nullptr: none,
// rotate180, rotate90, mirror, flip, diagonal.
extern const char* const kSymmetryNames[];

// The cell (row * 9 + column) that the symmetry's turn or mirror puts the cell on.
int symmetricCell(Symmetry symmetry, int cell);

// The orbits of the symmetry in the order of their first cell: one cell each without a
// symmetry, pairs and the cells that stay put for the mirrors and the half turn, fours and
// the centre for the quarter turn.
struct Orbits {
    std::int8_t count;
    std::int8_t size[81];
    std::int8_t cells[81][4];

    explicit Orbits(Symmetry symmetry);
};

// Empties whole orbits of a complete grid's digits, picked at random among those not yet
// tried, each only when the puzzle keeps exactly one solution, until `count` cells or
// more are empty or no orbit is left to try. An orbit that must stay stays: emptying more
// only adds solutions.
void digOrbits(RandomSource& random, std::int8_t digits[81], std::int32_t count, const Orbits& orbits);

// newPuzzle with the givens laid out in the symmetry: the same complete grid and number of
// cells from the same random numbers, dug by orbits. Without a symmetry it is newPuzzle.
void newSymmetricPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Symmetry symmetry,
                        Grid& puzzle);
