#include <gtest/gtest.h>

#include "fixtures.h"
#include "model/grid.h"

TEST(UnitTables, Lookups)
{
    struct Case {
        const char* what;
        std::int16_t col, row;  // expected
        std::int16_t gotCol, gotRow;
    };
    std::int16_t c = -1, r = -1;
    std::vector<Case> cases;
    auto add = [&](const char* what, std::int16_t col, std::int16_t row) {
        cases.push_back({what, col, row, c, r});
    };

    unitCell(2, 0, 1, c, r);
    add("box 1 position 0 lies below box 0", 0, 3);
    unitCell(2, 8, 3, c, r);
    add("box 3 position 8", 5, 2);
    unitCell(0, 4, 7, c, r);
    add("row 7 position 4", 4, 7);
    unitCell(1, 2, 6, c, r);
    add("column 6 position 2", 6, 2);
    unitCellFlat(0, c, r);
    add("flat 0", 0, 0);
    unitCellFlat(81, c, r);
    add("flat 81: first of column 0", 0, 0);
    unitCellFlat(90, c, r);
    add("flat 90: first of column 1", 1, 0);
    unitCellFlat(242, c, r);
    add("flat 242", 8, 8);
    segmentCell(1, 4, 2, 1, c, r);
    add("segment by rows", 5, 4);
    segmentCell(0, 4, 2, 1, c, r);
    add("segment by columns", 4, 5);
    lineRestCell(1, 0, 3, 1, c, r);
    add("rest of row 0 outside segment 1", 6, 0);
    boxRestCell(1, 0, 0, 0, c, r);
    add("box rest of row 0 segment 0", 0, 1);
    boxRestCell(1, 4, 3, 2, c, r);
    add("box rest of row 4 segment 2: lower line", 6, 5);
    boxRestCell(0, 0, 5, 0, c, r);
    add("box rest of column 0: column 2, row 2", 2, 2);
    for (const Case& k : cases) {
        EXPECT_EQ(k.gotCol, k.col) << k.what;
        EXPECT_EQ(k.gotRow, k.row) << k.what;
    }
}

TEST(UnitTables, DecodedIndexesAgreeWithTheTexts)
{
    for (std::int16_t n = 0; n < 243; ++n) {
        std::int16_t c, r;
        unitCellFlat(n, c, r);
        EXPECT_EQ(unitIndexes.unit[n / 81][(n % 81) / 9][n % 9], r * 9 + c) << n;
    }
    for (std::uint8_t byRows = 0; byRows < 2; ++byRows) {
        for (std::int16_t line = 0; line < 9; ++line) {
            for (std::int16_t s = 0; s < 3; ++s) {
                std::int16_t c, r;
                for (std::int16_t t = 0; t < 3; ++t) {
                    segmentCell(byRows, line, t, s, c, r);
                    EXPECT_EQ(unitIndexes.segment[byRows][line * 3 + s][t], r * 9 + c);
                }
                for (std::int16_t t = 0; t < 6; ++t) {
                    lineRestCell(byRows, line, t, s, c, r);
                    EXPECT_EQ(unitIndexes.lineRest[byRows][line * 3 + s][t], r * 9 + c);
                    boxRestCell(byRows, line, t, s, c, r);
                    EXPECT_EQ(unitIndexes.boxRest[byRows][line * 3 + s][t], r * 9 + c);
                }
            }
        }
    }
}

TEST(GridChecks, IsSolved)
{
    std::string oneEmpty = kSolvedGrid;
    oneEmpty[40] = '0';
    std::string swapped = kSolvedGrid;  // two digits of row 0 swapped: two columns repeat a digit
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
    TestGrid source("5+3" + std::string(79, '0'));
    EXPECT_EQ(countFilled(TestGrid(std::string(81, '0'))), 0);
    EXPECT_EQ(countFilled(TestGrid(kSolvedGrid)), 81);
    EXPECT_EQ(countFilled(source), 2);
}
