#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <vector>

#include "model/tables.h"

namespace {

int rowOf(int cell)
{
    return cell / 9;
}
int columnOf(int cell)
{
    return cell % 9;
}
// Boxes are numbered down the columns of boxes: box 1 lies below box 0.
int boxOf(int cell)
{
    return columnOf(cell) / 3 * 3 + rowOf(cell) / 3;
}
int unitOfKind(int kind, int cell)
{
    return kind == 0 ? rowOf(cell) : kind == 1 ? columnOf(cell) : boxOf(cell);
}

std::vector<int> sorted(std::vector<int> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The cell with row and column swapped.
int transposed(int cell)
{
    return columnOf(cell) * 9 + rowOf(cell);
}

}  // namespace

TEST(Tables, EachUnitHoldsItsNineCellsInReadingOrder)
{
    for (int kind = 0; kind < 3; ++kind) {
        std::vector<int> seen(81, 0);
        for (int u = 0; u < 9; ++u) {
            for (int k = 0; k < 9; ++k) {
                const int cell = kTables.unit[kind][u][k];
                ASSERT_LT(cell, 81);
                EXPECT_EQ(unitOfKind(kind, cell), u) << "kind " << kind << " unit " << u << " place " << k;
                EXPECT_EQ(kTables.unitOf[kind][cell], u) << "kind " << kind << " cell " << cell;
                if (k > 0) {
                    EXPECT_LT(kTables.unit[kind][u][k - 1], cell) << "kind " << kind << " unit " << u;
                }
                ++seen[cell];
            }
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 81) << "the units of kind " << kind << " share no cell";
    }
    // The numbering of the boxes.
    EXPECT_EQ(kTables.unit[2][1][0], 27) << "box 1 begins at row 3, column 0";
    EXPECT_EQ(kTables.unit[2][3][0], 3) << "box 3 begins at row 0, column 3";
    EXPECT_EQ(kTables.unit[2][8][8], 80);
}

TEST(Tables, SegmentsSplitTheirLineAndTheirBox)
{
    for (int line = 0; line < 9; ++line) {
        for (int s = 0; s < 3; ++s) {
            const int e = line * 3 + s;
            const std::uint8_t* segment = kTables.segment[1][e];
            const std::uint8_t* lineRest = kTables.lineRest[1][e];
            const std::uint8_t* boxRest = kTables.boxRest[1][e];
            // The rows: the segment and the rest of its line are the row; the segment and
            // the rest of its box are the box, every cell once, each part in reading order.
            std::vector<int> wholeLine(segment, segment + 3);
            wholeLine.insert(wholeLine.end(), lineRest, lineRest + 6);
            EXPECT_EQ(sorted(wholeLine), std::vector<int>(kTables.unit[0][line], kTables.unit[0][line] + 9))
                << "row " << line << " segment " << s;
            const int box = boxOf(segment[0]);
            EXPECT_EQ(box, s * 3 + line / 3) << "row " << line << " segment " << s;
            std::vector<int> wholeBox(segment, segment + 3);
            wholeBox.insert(wholeBox.end(), boxRest, boxRest + 6);
            EXPECT_EQ(sorted(wholeBox), std::vector<int>(kTables.unit[2][box], kTables.unit[2][box] + 9))
                << "row " << line << " segment " << s;
            EXPECT_TRUE(std::is_sorted(segment, segment + 3));
            EXPECT_TRUE(std::is_sorted(lineRest, lineRest + 6));
            EXPECT_TRUE(std::is_sorted(boxRest, boxRest + 6));
            // The columns: the same on the transposed grid.
            for (int t = 0; t < 3; ++t)
                EXPECT_EQ(kTables.segment[0][e][t], transposed(segment[t])) << "column " << line << " segment " << s;
            for (int t = 0; t < 6; ++t) {
                EXPECT_EQ(kTables.lineRest[0][e][t], transposed(lineRest[t])) << "column " << line << " segment " << s;
                EXPECT_EQ(kTables.boxRest[0][e][t], transposed(boxRest[t])) << "column " << line << " segment " << s;
            }
        }
    }
}

TEST(Tables, BoxOffsetsReadABoxRowByRow)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(kTables.boxOffsets[i].row * 9 + kTables.boxOffsets[i].col, kTables.unit[2][0][i]) << i;
}

TEST(Tables, StackOrdersAreTheSixOrdersAscending)
{
    std::vector<std::vector<int>> orders;
    for (const auto& o : kTables.stackOrders)
        orders.push_back({o[0], o[1], o[2]});
    std::vector<std::vector<int>> expected;
    std::vector<int> p = {0, 1, 2};
    do
        expected.push_back(p);
    while (std::next_permutation(p.begin(), p.end()));
    EXPECT_EQ(orders, expected);
}

TEST(Tables, NineBitSets)
{
    for (int s = 0; s < 512; ++s) {
        const std::bitset<9> bits(static_cast<unsigned long>(s));
        EXPECT_EQ(kTables.nineBitCount[s], bits.count()) << s;
        int lowest = 0;
        for (int d = 9; d >= 1; --d)
            if (bits[d - 1])
                lowest = d;
        EXPECT_EQ(kTables.lowestDigit[s], lowest) << s;
    }
}

// The band tables in the terms of the picture in model/tables.h: a band word's bit 9 * row +
// column, a row's nine columns, a set of row-box pairs at bit 3 * row + box.
TEST(Tables, BandTablesOnTheirPicture)
{
    for (int k = 0; k < 27; ++k) {
        EXPECT_EQ(kTables.band.rowOf[k], k / 9) << k;
        EXPECT_EQ(kTables.band.boxOf[k], boxOf(k) / 3) << k;
    }
    constexpr std::uint32_t kBand = (1u << 27) - 1;
    // Columns 0 and 4 of box 0's and box 1's columns; column 4 alone in box 1.
    const std::uint32_t columns04 = 1u << 0 | 1u << 4;
    EXPECT_EQ(kTables.band.boxesOf[columns04], 3u);
    EXPECT_EQ(kTables.band.pairsOf[2][columns04], 3u << 6);
    const std::uint32_t column4InAllRows = 1u << 4 | 1u << 13 | 1u << 22;
    const std::uint32_t column0InAllRows = 1u << 0 | 1u << 9 | 1u << 18;
    EXPECT_EQ(kTables.band.loneColumn[columns04], column4InAllRows | column0InAllRows);
    EXPECT_EQ(kTables.band.loneColumn[1u << 0 | 1u << 1 | 1u << 4], column4InAllRows) << "box 0 has two";
    // Only this band has columns 0 and 4: their boxes' other columns leave it.
    const std::uint32_t boxes01InAllRows = (0x3Fu | 0x3Fu << 9 | 0x3Fu << 18);
    EXPECT_EQ(kTables.band.pinnedOut[columns04], boxes01InAllRows & ~column4InAllRows & ~column0InAllRows);
    EXPECT_EQ(kTables.band.alone[1u << 5], 1u << 5);
    EXPECT_EQ(kTables.band.alone[columns04], 0u);
    EXPECT_EQ(kTables.band.alone[0], 0u);
    // Every pair open: every cell lies on a pattern. The three pairs of one pattern: its
    // three segments. Row 0 in every box but no other row: no pattern.
    EXPECT_EQ(kTables.band.patterns[511], kBand);
    const std::uint32_t diagonal = 1u << 0 | 1u << 4 | 1u << 8;  // row r in box r
    EXPECT_EQ(kTables.band.patterns[diagonal], 0x7u | 0x38u << 9 | 0x1C0u << 18);
    EXPECT_EQ(kTables.band.patterns[7], 0u);
    EXPECT_EQ(kTables.band.patterns[511 & ~diagonal], kBand & ~(0x7u | 0x38u << 9 | 0x1C0u << 18))
        << "the two patterns that avoid the diagonal";
}
