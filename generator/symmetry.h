// Symmetric layouts of the givens: a new puzzle can be asked to keep its givens where a
// turn or a mirror of the board puts them again. Cells are then emptied an orbit at a time
// (a cell and its images under the symmetry), so the layout holds at every step.
#pragma once

#include <cstdint>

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

    // The cells of orbit o emptied in `values`: 81 digits, or digits as bits.
    template <class Values> void clear(int o, Values& values) const
    {
        for (int k = 0; k < size[o]; ++k)
            values[cells[o][k]] = 0;
    }
    // The cells of orbit o given their values in `from`.
    template <class Values> void fill(int o, Values& values, const Values& from) const
    {
        for (int k = 0; k < size[o]; ++k)
            values[cells[o][k]] = from[cells[o][k]];
    }
};
