#include <gtest/gtest.h>

#include "ui/board_geometry.h"
#include "ui/dpi.h"

namespace {

// Below a toolbar, as in the window, so that the top edge is not confused with 0.
class BoardGeometry : public ::testing::Test {
  protected:
    void SetUp() override
    {
        setScreenDpi(kLayoutDpi);
        boardTop = 50;
    }
};

struct HitCase {
    int x;
    int y;  // relative to boardTop
    bool hit;
    int col;
    int row;
    bool memoZone;
};

class HitTest : public BoardGeometry, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, MapsPointToCell)
{
    const HitCase& c = GetParam();
    CellHit hit = hitTest(c.x, boardTop + c.y);
    ASSERT_EQ(hit.hit, c.hit);
    if (!c.hit)
        return;
    EXPECT_EQ(hit.col, c.col);
    EXPECT_EQ(hit.row, c.row);
    EXPECT_EQ(hit.memoZone, c.memoZone);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HitTest,
    ::testing::Values(HitCase{20, 100, false, 0, 0, false}, HitCase{380, 100, false, 0, 0, false},
                      HitCase{100, 0, false, 0, 0, false}, HitCase{100, 360, false, 0, 0, false},
                      HitCase{19, 100, false, 0, 0, false}, HitCase{100, -1, false, 0, 0, false},
                      HitCase{21, 85, true, 0, 2, true}, HitCase{59, 85, true, 0, 2, true},
                      HitCase{60, 85, true, 1, 2, true}, HitCase{379, 85, true, 8, 2, true},
                      HitCase{30, 1, true, 0, 0, true}, HitCase{30, 15, true, 0, 0, true},
                      HitCase{30, 16, true, 0, 0, false}, HitCase{30, 39, true, 0, 0, false},
                      HitCase{30, 40, true, 0, 1, true}, HitCase{30, 359, true, 0, 8, false}));

TEST_F(BoardGeometry, CellRectFollowsTheHitAndIsNoneOffTheGrid)
{
    const CellRect* rect = cellRect(61, boardTop + 85);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->left, 60);
    EXPECT_EQ(rect->top, boardTop + 80);
    EXPECT_EQ(rect->right, 100);
    EXPECT_EQ(rect->bottom, boardTop + 120);
    EXPECT_EQ(cellRect(20, boardTop + 85), nullptr);
}

TEST_F(BoardGeometry, DigitsAndMemosAreDrawnInsideTheirCell)
{
    // Row 2, column 1: the cell spans x 60 to 100 and y boardTop + 80 to boardTop + 120.
    const CellRect digit = digitTextRect(2, 1);
    EXPECT_EQ(digit.left, 70);
    EXPECT_EQ(digit.top, boardTop + 83);
    EXPECT_EQ(digit.right, 100);
    EXPECT_EQ(digit.bottom, boardTop + 119);
    const CellRect memo = memoTextRect(2, 1);
    EXPECT_EQ(memo.left, 66);
    EXPECT_EQ(memo.top, boardTop + 83);
    EXPECT_EQ(memo.right, 100);
    EXPECT_EQ(memo.bottom, boardTop + 120);
}

// At any DPI the zones are the cells as they are drawn: every pixel of a cell's rectangle
// but its left and top edge lines of the grid hits that cell, its upper rows the memo zone.
class ScaledGeometry : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override
    {
        setScreenDpi(GetParam());
        boardTop = 47;
    }
    void TearDown() override { setScreenDpi(kLayoutDpi); }
};

TEST_P(ScaledGeometry, EveryPixelLandsInTheCellDrawnThere)
{
    const int memoRows = memoZoneHeight();
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const CellRect cell = cellRectAt(row, col);
            ASSERT_EQ(cell.right - cell.left, cellSize());
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    const CellHit hit = hitTest(x, y);
                    const bool outerEdge = (col == 0 && x == cell.left) || (row == 0 && y == cell.top);
                    ASSERT_EQ(hit.hit, !outerEdge) << x << "," << y;
                    if (outerEdge)
                        continue;
                    ASSERT_EQ(hit.col, col) << x << "," << y;
                    ASSERT_EQ(hit.row, row) << x << "," << y;
                    ASSERT_EQ(hit.memoZone, y - cell.top < memoRows) << x << "," << y;
                }
            }
            const CellRect digit = digitTextRect(row, col);
            const CellRect memo = memoTextRect(row, col);
            EXPECT_TRUE(digit.left > cell.left && digit.top > cell.top && digit.bottom <= cell.bottom);
            EXPECT_TRUE(memo.left > cell.left && memo.top > cell.top && memo.bottom <= cell.bottom);
        }
    }
    const int right = boardLeft() + boardSize();
    EXPECT_FALSE(hitTest(right, boardTop + 10).hit);
    EXPECT_FALSE(hitTest(boardLeft() + 10, boardTop + boardSize()).hit);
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
    for (const Case& c : cases) {
        setScreenDpi(c.dpi);
        EXPECT_EQ(scaled(c.length), c.result) << c.dpi << " dpi, " << c.length;
    }
    setScreenDpi(kLayoutDpi);
}

}  // namespace
