// Grids of 81 cells, their units, and whole-grid checks.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/digits.h"
#include "model/tables.h"

// The 81 cells of a grid, index = row * 9 + column, row 0 at the top: empty, or with the
// givens of an 81-character text ('1' to '9' a given, anything else empty). A copy has
// cells of its own, equal to the original's.
struct Grid {
    Cell cells[81];

    explicit Grid(const char* digits = nullptr);

    // The digits of the cells, givens and players' digits alike.
    Digits digits() const;
    // Every cell a given of its digit, and empty where it has none.
    void setGivens(const Digits& digits);

    Cell& at(int row, int col) { return cells[row * 9 + col]; }
    const Cell& at(int row, int col) const { return cells[row * 9 + col]; }
    Cell& operator[](int index) { return cells[index]; }
    const Cell& operator[](int index) const { return cells[index]; }
};

// 0 rows, 1 columns, 2 boxes.
using UnitKind = std::int16_t;
constexpr UnitKind kRows = 0;
constexpr UnitKind kColumns = 1;
constexpr UnitKind kBoxes = 2;

// The cell at place k of a unit, column first and row second (kTables.unit).
void unitCell(UnitKind kind, std::int16_t k, std::int16_t unit, std::int16_t& col, std::int16_t& row);

std::int32_t countFilled(const Grid& grid);
bool isSolved(const Grid& grid);
// The digits into the cells of the grid, as givens where `givens` holds a digit and as
// players' digits elsewhere.
void copyDigits(Grid& destination, const Digits& digits, const Digits& givens);
