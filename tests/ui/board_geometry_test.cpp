#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "ui/board_geometry.h"
#include "ui/dpi.h"

namespace {

// Below a toolbar, as in the window, so that the top edge is not confused with 0.
class BoardAt96 : public ::testing::Test {
  protected:
    BoardGeometry geometry{kLayoutDpi, 50};
};

struct HitCase {
    int x;
    int y;  // relative to boardTop
    bool hit;
    int row;
    int col;
    bool memoZone;
};

class HitTest : public BoardAt96, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, MapsPointToCell)
{
    const HitCase& c = GetParam();
    CellHit hit = geometry.hitTest(c.x, geometry.top + c.y);
    ASSERT_EQ(hit.hit, c.hit);
    if (!c.hit)
        return;
    EXPECT_EQ(hit.row, c.row);
    EXPECT_EQ(hit.col, c.col);
    EXPECT_EQ(hit.memoZone, c.memoZone);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HitTest,
    ::testing::Values(HitCase{20, 100, false, 0, 0, false}, HitCase{380, 100, false, 0, 0, false},
                      HitCase{100, 0, false, 0, 0, false}, HitCase{100, 360, false, 0, 0, false},
                      HitCase{19, 100, false, 0, 0, false}, HitCase{100, -1, false, 0, 0, false},
                      HitCase{21, 85, true, 2, 0, true}, HitCase{59, 85, true, 2, 0, true},
                      HitCase{60, 85, true, 2, 1, true}, HitCase{379, 85, true, 2, 8, true},
                      HitCase{30, 1, true, 0, 0, true}, HitCase{30, 15, true, 0, 0, true},
                      HitCase{30, 16, true, 0, 0, false}, HitCase{30, 39, true, 0, 0, false},
                      HitCase{30, 40, true, 1, 0, true}, HitCase{30, 359, true, 8, 0, false}));

TEST_F(BoardAt96, CellRectFollowsTheHitAndIsNoneOffTheGrid)
{
    const std::optional<CellRect> rect = geometry.cellRectUnder(61, geometry.top + 85);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(rect->left, 60);
    EXPECT_EQ(rect->top, geometry.top + 80);
    EXPECT_EQ(rect->right, 100);
    EXPECT_EQ(rect->bottom, geometry.top + 120);
    EXPECT_FALSE(geometry.cellRectUnder(20, geometry.top + 85).has_value());
}

TEST_F(BoardAt96, DigitsAndMemosAreDrawnInsideTheirCell)
{
    // Row 2, column 1: the cell spans x 60 to 100 and y top + 80 to top + 120; the thin
    // line at x 100 covers that column alone, the thick one at y top + 120 also the row
    // above it.
    const CellRect digit = geometry.digitTextRect(2, 1);
    EXPECT_EQ(digit.left, 70);
    EXPECT_EQ(digit.top, geometry.top + 83);
    EXPECT_EQ(digit.right, 100);
    EXPECT_EQ(digit.bottom, geometry.top + 119);
    const CellRect memo = geometry.memoTextRect(2, 1);
    EXPECT_EQ(memo.left, 66);
    EXPECT_EQ(memo.top, geometry.top + 83);
    EXPECT_EQ(memo.right, 100);
    EXPECT_EQ(memo.bottom, geometry.top + 119);
}

// At any DPI the zones are the cells as they are drawn: every pixel of a cell's rectangle
// but its left and top edge lines of the grid hits that cell, its upper rows the memo zone.
class ScaledGeometry : public ::testing::TestWithParam<int> {
  protected:
    BoardGeometry geometry{GetParam(), 47};
};

TEST_P(ScaledGeometry, EveryPixelLandsInTheCellDrawnThere)
{
    const int memoRows = geometry.memoZoneHeight();
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const CellRect cell = geometry.cellRectAt(row, col);
            ASSERT_EQ(cell.right - cell.left, geometry.cellSize());
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    const CellHit hit = geometry.hitTest(x, y);
                    const bool outerEdge = (col == 0 && x == cell.left) || (row == 0 && y == cell.top);
                    ASSERT_EQ(hit.hit, !outerEdge) << x << "," << y;
                    if (outerEdge)
                        continue;
                    ASSERT_EQ(hit.row, row) << x << "," << y;
                    ASSERT_EQ(hit.col, col) << x << "," << y;
                    ASSERT_EQ(hit.memoZone, y - cell.top < memoRows) << x << "," << y;
                }
            }
        }
    }
    const int right = geometry.left() + geometry.size();
    EXPECT_FALSE(geometry.hitTest(right, geometry.top + 10).hit);
    EXPECT_FALSE(geometry.hitTest(geometry.left() + 10, geometry.top + geometry.size()).hit);
}

// A text's background is painted over its whole rectangle, so no rectangle may take in a
// pixel of a grid line: a pen of width w drawn at p covers p - w / 2 to p - w / 2 + w - 1.
// Thin lines are 1 layout pixel wide, every third line 3.
TEST_P(ScaledGeometry, NoTextRectangleReachesAGridLine)
{
    const int dpi = GetParam();
    auto ink = [&](int position, int i) {
        const int width = scaled(i % 3 == 0 ? 3 : 1, dpi);
        return std::make_pair(position - width / 2, position - width / 2 + width - 1);
    };
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const CellRect cell = geometry.cellRectAt(row, col);
            const auto leftLine = ink(cell.left, col);
            const auto rightLine = ink(cell.right, col + 1);
            const auto topLine = ink(cell.top, row);
            const auto bottomLine = ink(cell.bottom, row + 1);
            for (const CellRect& text : {geometry.digitTextRect(row, col), geometry.memoTextRect(row, col)}) {
                EXPECT_GT(text.left, leftLine.second) << dpi << " dpi, cell " << row << "," << col;
                EXPECT_LE(text.right, rightLine.first) << dpi << " dpi, cell " << row << "," << col;
                EXPECT_GT(text.top, topLine.second) << dpi << " dpi, cell " << row << "," << col;
                EXPECT_LE(text.bottom, bottomLine.first) << dpi << " dpi, cell " << row << "," << col;
                EXPECT_LT(text.left, text.right);
                EXPECT_LT(text.top, text.bottom);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dpis, ScaledGeometry, ::testing::Values(96, 120, 144, 168, 192));

TEST(Scaled, RoundsAsMulDivAndKeeps96DpiLengths)
{
    struct Case {
        int dpi;
        int length;
        int result;
    } cases[] = {{96, 40, 40}, {96, 1, 1}, {144, 40, 60}, {144, 1, 2}, {144, 3, 5},   {144, 105, 158},
                 {120, 20, 25}, {120, 6, 8}, {120, 3, 4}, {192, 16, 32}, {144, -3, -5}, {0, 7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(scaled(c.length, c.dpi), c.result) << c.dpi << " dpi, " << c.length;
}

}  // namespace
