/*
 * Checks the mapping from a unit and position to a cell, then the solved test and the filled
 * count, on grids that TestGrid loads from text.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "model/grid.h"

// Boxes are numbered down the columns of boxes: box 3 is top middle, so its position 8 is column
// 5, row 2.
TEST(UnitCell, ColumnFirstThenRow)
{
    struct Case {
        const char* what;
        UnitKind kind;
        std::int16_t k, unit;
        std::int16_t col, row;
    } cases[] = {
        {"box 1 position 0 lies below box 0", kBoxes, 0, 1, 0, 3},
        {"box 3 position 8", kBoxes, 8, 3, 5, 2},
        {"row 7 position 4", kRows, 4, 7, 4, 7},
        {"column 6 position 2", kColumns, 2, 6, 6, 2},
    };
    for (const Case& c : cases) {
        // No expected coordinate is negative, so an output left unwritten fails.
        std::int16_t col = -1, row = -1;
        unitCell(c.kind, c.k, c.unit, col, row);
        EXPECT_EQ(col, c.col) << c.what;
        EXPECT_EQ(row, c.row) << c.what;
    }
}

TEST(GridChecks, IsSolved)
{
    std::string oneEmpty = kSolvedGrid;
    oneEmpty[40] = '0';
    std::string swapped = kSolvedGrid;  // two digits of row 0 swapped: two columns repeat a digit
    // The swap stays inside row 0 and box 0, so only a column check can reject this grid.
    std::swap(swapped[0], swapped[1]);
    struct Case {
        const char* what;
        std::string text;
        bool solved;
    } cases[] = {
        {"empty grid", std::string(81, '0'), false},
        {"full valid grid", kSolvedGrid, true},
        {"one cell emptied", oneEmpty, false},
        {"two digits of a row swapped", swapped, false},
    };
    for (const Case& c : cases) {
        TestGrid g(c.text);
        EXPECT_EQ(isSolved(g), c.solved) << c.what;
    }
}

TEST(GridChecks, CountFilled)
{
    // The '+' fills no cell: given 5, player's 3 and 79 zeros make 81, and both digits count.
    TestGrid source("5+3" + std::string(79, '0'));
    EXPECT_EQ(countFilled(TestGrid(std::string(81, '0'))), 0);
    EXPECT_EQ(countFilled(TestGrid(kSolvedGrid)), 81);
    EXPECT_EQ(countFilled(source), 2);
}
