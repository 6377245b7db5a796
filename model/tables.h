// The engine's lookup tables, in one constant record that the compiler builds: the cells of
// the units and of their segments, the six orders of three, the bit counts and lowest digits
// of the nine-bit sets, and the tables of the count's band words.
#pragma once

#include <cstdint>

// The grid. Cell index = row * 9 + column, row 0 at the top; the boxes are numbered down
// the columns of boxes, so box 1 lies below box 0:
//
//            col 0 1 2   3 4 5   6 7 8
//               +-------+-------+-------+
//   rows 0 - 2  | box 0 | box 3 | box 6 |
//               +-------+-------+-------+
//   rows 3 - 5  | box 1 | box 4 | box 7 |
//               +-------+-------+-------+
//   rows 6 - 8  | box 2 | box 5 | box 8 |
//               +-------+-------+-------+
//
// A unit's cells come in reading order: a row left to right, a column top down, a box row by
// row. The unit kinds are 0 rows, 1 columns, 2 boxes (kRows, kColumns, kBoxes).
//
// A segment is where a line meets a box: segment s of a row is its three cells in columns
// 3s to 3s + 2. Entry line * 3 + s of the segment tables gives the segment, the six other
// cells of its line (lineRest) and the six other cells of its box (boxRest, the box's other
// two lines), each in reading order; for columns (byRows 0) the same on the transposed grid:
//
//   row 4, segment 1:      col 0 1 2   3 4 5   6 7 8
//                    row 3     . . .   b b b   . . .
//                    row 4     l l l   S S S   l l l     S segment, l lineRest,
//                    row 5     . . .   b b b   . . .     b boxRest
//
// The count's band words (solver/fast_count.cpp). For each digit, each band (rows 3b to
// 3b + 2) is one 27-bit word of the cells where the digit may still go: bit 9 * row + column
// of the band, for the grid's cell 27 * band + bit. Bits 27 to 31 are 0.
//
//   column    0  1  2   3  4  5   6  7  8
//            +--------+---------+---------+
//   row 0    | 0  1  2|  3  4  5|  6  7  8|
//   row 1    | 9 10 11| 12 13 14| 15 16 17|
//   row 2    |18 19 20| 21 22 23| 24 25 26|
//            +--------+---------+---------+
//              box 0     box 1     box 2      (the boxes of the band, left to right)
//
// A row of a band, w >> 9 * row & 511, is a set of columns (bit = column), and so is what
// the band's three rows have together; the three bits 3 * box to 3 * box + 2 of such a set
// are the columns of one box. A set of row-box pairs is nine bits too, bit 3 * row + box:
//
//              box 0  1  2
//   row 0        0  1  2
//   row 1        3  4  5
//   row 2        6  7  8
//
// The digit takes one cell in each row and in each box of a band: three of the pairs, one
// in each row and each box, in one of the six patterns that stackOrders lists (the box of
// row r is stackOrders[p][r]).
struct BandTables {
    std::uint8_t boxesOf[512];      // columns of one row -> the boxes they touch (3 bits)
    std::uint16_t pairsOf[3][512];  // columns of row r -> its row-box pairs (bit 3 * r + box)
    std::uint32_t pinnedOut[512];   // columns only a band has -> the cells their boxes lose
    std::uint32_t loneColumn[512];  // columns present -> the cells of those alone in their box
    std::uint32_t patterns[512];    // row-box pairs open -> the cells on a pattern of them
    std::uint16_t alone[512];       // cells of a row -> themselves when at most one, else none
    std::uint8_t rowOf[27];         // bit of a band word -> its row in the band
    std::uint8_t boxOf[27];         // bit of a band word -> its box in the band
};

// Where a box's nine cells lie from its top left cell, in reading order.
struct BoxOffset {
    std::int16_t col;
    std::int16_t row;
};

struct Tables {
    std::uint8_t unit[3][9][9];      // [kind][unit][k] -> cell
    std::uint8_t unitOf[3][81];      // [kind][cell] -> its unit of that kind
    std::uint8_t segment[2][27][3];  // [byRows][line * 3 + segment][t] -> cell
    std::uint8_t lineRest[2][27][6];
    std::uint8_t boxRest[2][27][6];
    BoxOffset boxOffsets[9];
    // The six orders of 0, 1 and 2, in ascending order: of the stacks, the rows of a band
    // to its boxes.
    std::uint8_t stackOrders[6][3];
    std::uint8_t nineBitCount[512];  // set of nine bits -> the number of bits set
    std::int8_t lowestDigit[512];    // digit set -> its smallest digit, 0 for the empty set
    BandTables band;
};

// The arithmetic of the band words, for the tables and for the count's hot loops: always
// inlined, also into the count's code built for SSE2 (solver/lanes.h), which GCC would not
// do of its own accord.
namespace bandWords {

// The columns of a band's cells.
__attribute__((always_inline)) constexpr std::uint32_t columnsOf(std::uint32_t cells)
{
    return (cells | cells >> 9 | cells >> 18) & 511;
}

// A set of columns in all three rows of a band.
__attribute__((always_inline)) constexpr std::uint32_t inAllRows(std::uint32_t columns)
{
    return columns * 0x40201u;
}

// The columns of a set of boxes of a band (bit = box).
__attribute__((always_inline)) constexpr std::uint32_t boxColumns(std::uint32_t boxes)
{
    return ((boxes & 1) ? 0x7u : 0) | ((boxes & 2) ? 0x38u : 0) | ((boxes & 4) ? 0x1C0u : 0);
}

}  // namespace bandWords

namespace tables_build {

using bandWords::boxColumns;
using bandWords::inAllRows;

constexpr bool singleBit(std::uint32_t bits)
{
    return bits != 0 && (bits & (bits - 1)) == 0;
}

// The cell at place `along` of a row (byRows 1) or of a column (byRows 0).
constexpr std::uint8_t lineCell(int byRows, int line, int along)
{
    return static_cast<std::uint8_t>(byRows ? line * 9 + along : along * 9 + line);
}

constexpr void buildUnits(Tables& t)
{
    for (int u = 0; u < 9; ++u) {
        for (int k = 0; k < 9; ++k) {
            t.unit[0][u][k] = static_cast<std::uint8_t>(u * 9 + k);
            t.unit[1][u][k] = static_cast<std::uint8_t>(k * 9 + u);
            t.unit[2][u][k] = static_cast<std::uint8_t>((u % 3 * 3 + k / 3) * 9 + u / 3 * 3 + k % 3);
        }
    }
    for (int kind = 0; kind < 3; ++kind)
        for (int u = 0; u < 9; ++u)
            for (int k = 0; k < 9; ++k)
                t.unitOf[kind][t.unit[kind][u][k]] = static_cast<std::uint8_t>(u);
    for (int byRows = 0; byRows < 2; ++byRows) {
        for (int line = 0; line < 9; ++line) {
            const int band = line / 3 * 3;
            for (int s = 0; s < 3; ++s) {
                const int e = line * 3 + s;
                int l = 0;
                for (int column = 0; column < 9; ++column) {
                    if (column / 3 == s)
                        t.segment[byRows][e][column % 3] = lineCell(byRows, line, column);
                    else
                        t.lineRest[byRows][e][l++] = lineCell(byRows, line, column);
                }
                int b = 0;
                for (int other = band; other < band + 3; ++other)
                    if (other != line)
                        for (int k = 0; k < 3; ++k)
                            t.boxRest[byRows][e][b++] = lineCell(byRows, other, s * 3 + k);
            }
        }
    }
    for (int i = 0; i < 9; ++i)
        t.boxOffsets[i] = {static_cast<std::int16_t>(i % 3), static_cast<std::int16_t>(i / 3)};
}

constexpr void buildSets(Tables& t)
{
    int n = 0;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (b == a)
                continue;
            t.stackOrders[n][0] = static_cast<std::uint8_t>(a);
            t.stackOrders[n][1] = static_cast<std::uint8_t>(b);
            t.stackOrders[n][2] = static_cast<std::uint8_t>(3 - a - b);
            ++n;
        }
    }
    for (int s = 0; s < 512; ++s) {
        int n = 0;
        for (int v = s; v != 0; v &= v - 1)
            ++n;
        t.nineBitCount[s] = static_cast<std::uint8_t>(n);
        int d = 0;
        while (d < 9 && !(s >> d & 1))
            ++d;
        t.lowestDigit[s] = static_cast<std::int8_t>(s != 0 ? d + 1 : 0);
    }
}

constexpr void buildBand(Tables& t)
{
    BandTables& band = t.band;
    for (std::uint32_t m = 0; m < 512; ++m) {
        std::uint32_t boxes = 0;
        std::uint32_t lone = 0;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t part = (m >> (3 * k)) & 7;
            if (part != 0)
                boxes |= 1u << k;
            if (singleBit(part))
                lone |= inAllRows(part << (3 * k));
        }
        band.boxesOf[m] = static_cast<std::uint8_t>(boxes);
        band.alone[m] = static_cast<std::uint16_t>(singleBit(m) ? m : 0);
        for (int r = 0; r < 3; ++r)
            band.pairsOf[r][m] = static_cast<std::uint16_t>(boxes << (3 * r));
        band.pinnedOut[m] = inAllRows(boxColumns(boxes) & ~m);
        band.loneColumn[m] = lone;
        std::uint32_t open = 0;
        for (const auto& p : t.stackOrders) {
            const std::uint32_t pairs = (1u << p[0]) | (1u << (3 + p[1])) | (1u << (6 + p[2]));
            if ((pairs & m) == pairs)
                open |= pairs;
        }
        band.patterns[m] = boxColumns(open & 7) | boxColumns((open >> 3) & 7) << 9 | boxColumns(open >> 6) << 18;
    }
    for (int k = 0; k < 27; ++k) {
        band.rowOf[k] = static_cast<std::uint8_t>(k / 9);
        band.boxOf[k] = static_cast<std::uint8_t>(k % 9 / 3);
    }
}

constexpr Tables makeTables()
{
    Tables t{};
    buildUnits(t);
    buildSets(t);
    buildBand(t);  // after the orders, its patterns
    return t;
}

}  // namespace tables_build

inline constexpr Tables kTables = tables_build::makeTables();
