/*
 * Follows each cell's images under a symmetry until they close, splitting the 81 cells into orbits
 * that share no cell.
 */
#include "generator/symmetry.h"

const char* const kSymmetryNames[] = {"none", "rotate180", "rotate90", "mirror", "flip", "diagonal", nullptr};

int symmetricCell(Symmetry symmetry, int cell)
{
    const int r = cell / 9;
    const int c = cell % 9;
    switch (symmetry) {
    case Symmetry::None:
        return cell;
    case Symmetry::Rotate180:
        // The same as (8 - r) * 9 + (8 - c).
        return 80 - cell;
    case Symmetry::Rotate90:
        return c * 9 + (8 - r);
    case Symmetry::Mirror:
        return r * 9 + (8 - c);
    case Symmetry::Flip:
        return (8 - r) * 9 + c;
    case Symmetry::Diagonal:
        return c * 9 + r;
    }
    return cell;
}

Orbits::Orbits(Symmetry symmetry) : count(0)
{
    bool placed[81] = {};
    for (int cell = 0; cell < 81; ++cell) {
        if (placed[cell])
            continue;
        int n = 0;
        // The images lead back to the first cell after four steps at most: a quarter turn takes 0
        // to 8, 80, 72, then 0 again.
        for (int image = cell; !placed[image]; image = symmetricCell(symmetry, image)) {
            placed[image] = true;
            cells[count][n++] = static_cast<std::int8_t>(image);
        }
        size[count++] = static_cast<std::int8_t>(n);
    }
}
