// Grids of 81 cells, the constant unit and segment tables, and whole-grid checks.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/digits.h"

// The 81 cells of a grid, index = row * 9 + column, row 0 at the top: empty, or with the
// givens of an 81-character text ('1' to '9' a given, anything else empty). A copy has
// cells of its own, equal to the original's.
struct Grid {
    Cell cells[81];

    explicit Grid(const char* digits = nullptr);

    // The digits of the cells, givens and players' digits alike.
    Digits digits() const;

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

// The tables as the texts of (row, column) digit pairs they are defined by.
extern const char* const unitTable[3];
extern const char* const segmentTable[27];
extern const char* const lineRestTable[27];
extern const char* const boxRestTable[27];

// Lookups give the column first and the row second.
void unitCell(UnitKind kind, std::int16_t k, std::int16_t unit, std::int16_t& col, std::int16_t& row);
void unitCellFlat(std::int16_t n, std::int16_t& col, std::int16_t& row);
void segmentCell(std::uint8_t byRows, std::int16_t line, std::int16_t t, std::int16_t segment,
                 std::int16_t& col, std::int16_t& row);
void lineRestCell(std::uint8_t byRows, std::int16_t line, std::int16_t t, std::int16_t segment,
                  std::int16_t& col, std::int16_t& row);
void boxRestCell(std::uint8_t byRows, std::int16_t line, std::int16_t t, std::int16_t segment,
                 std::int16_t& col, std::int16_t& row);

// The same tables decoded once into grid indexes (row * 9 + column), for the hot loops.
struct UnitIndexes {
    std::uint8_t unit[3][9][9];      // [kind][unit][k]
    std::uint8_t segment[2][27][3];  // [byRows][line * 3 + segment][t]
    std::uint8_t lineRest[2][27][6];
    std::uint8_t boxRest[2][27][6];
};
extern const UnitIndexes unitIndexes;

std::int32_t countFilled(const Grid& grid);
bool isSolved(const Grid& grid);
// The digits into the cells of the grid, as givens where `givens` holds a digit and as
// players' digits elsewhere.
void copyDigits(Grid& destination, const Digits& digits, const Digits& givens);
