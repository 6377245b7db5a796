/*
 * Fills grids from a text or from Digits, reads the digits back and checks whole grids. Digits do
 * not record which cells were givens, so copyDigits takes those separately. Units are looked up in
 * kTables.unit.
 */
#include "model/grid.h"

void unitCell(UnitKind kind, std::int16_t k, std::int16_t unit, std::int16_t& col, std::int16_t& row)
{
    // Box 1, place 5 gives cell 38: column 2, row 4.
    const int cell = kTables.unit[kind][unit][k];
    col = static_cast<std::int16_t>(cell % 9);
    row = static_cast<std::int16_t>(cell / 9);
}

Grid::Grid(const char* digits)
{
    for (int i = 0; i < 81; ++i) {
        // A text that is not null must have 81 readable characters, since a NUL does not end the
        // loop.
        const char c = digits != nullptr ? digits[i] : '0';
        const std::int16_t d = c >= '1' && c <= '9' ? static_cast<std::int16_t>(c - '0') : 0;
        cells[i] = Cell(static_cast<std::int16_t>(i / 9), static_cast<std::int16_t>(i % 9), d);
    }
}

std::int32_t countFilled(const Grid& grid)
{
    std::int32_t n = 0;
    for (int i = 0; i < 81; ++i)
        if (grid[i].valueBit != 0)
            ++n;
    return n;
}

bool isSolved(const Grid& grid)
{
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            DigitSet seen = 0;
            const std::uint8_t* unit = kTables.unit[kind][u];
            for (int k = 0; k < 9; ++k) {
                const DigitSet bit = grid[unit[k]].valueBit;
                // An empty cell adds no bit and never clashes here; the full-set test after the
                // loop rejects it.
                if (bit & seen)
                    return false;
                seen = static_cast<DigitSet>(seen | bit);
            }
            if (seen != kAllDigits)
                return false;
        }
    }
    return true;
}

Digits Grid::digits() const
{
    Digits digits;
    for (int i = 0; i < 81; ++i) {
        digits[i] = static_cast<std::int8_t>(cells[i].digit());
    }
    return digits;
}

void Grid::setGivens(const Digits& digits)
{
    for (int i = 0; i < 81; ++i)
        cells[i].setGiven(digits[i]);
}

void copyDigits(Grid& destination, const Digits& digits, const Digits& givens)
{
    for (int i = 0; i < 81; ++i) {
        Cell& d = destination[i];
        d.clear();
        // The givens only choose the kind of cell; the digit comes from `digits` either way.
        if (givens[i] != 0)
            d.setGiven(digits[i]);
        else
            d.setValue(digits[i]);
    }
}
