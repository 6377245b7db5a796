#include <cstring>

#include "game_test_support.h"
#include "model/grid.h"
#include "resources/resource.h"

namespace {

struct HitCase {
    int x;
    int y;  // relative to boardTop
    bool hit;
    int col;
    int row;
    bool memoZone;
};

class HitTest : public GameTest, public ::testing::WithParamInterface<HitCase> {};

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

TEST_F(GameTest, CellRectFollowsTheHitAndIsNoneOffTheGrid)
{
    const CellRect* rect = board->cellRect(61, boardTop + 85);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->left, 60);
    EXPECT_EQ(rect->top, boardTop + 80);
    EXPECT_EQ(rect->right, 100);
    EXPECT_EQ(rect->bottom, boardTop + 120);
    EXPECT_EQ(board->cellRect(20, boardTop + 85), nullptr);
}

// Client point in the value zone of a cell.
int xOf(int col)
{
    return 20 + 40 * col + 20;
}
int yOf(int row)
{
    return boardTop + 40 * row + 30;
}

TEST_F(GameTest, HintCountsEveryDigitOfTheThreeUnits)
{
    // Row 0 holds 1..4 (given), column 0 holds 5 and 6 (player's), box 0 holds 7.
    for (int c = 1; c <= 4; ++c)
        board->puzzle.at(0, c).setGiven(static_cast<std::int16_t>(c));
    board->puzzle.at(4, 0).setValue(5);
    board->puzzle.at(8, 0).setValue(6);
    board->puzzle.at(2, 2).setGiven(7);
    board->puzzle.at(5, 5).setGiven(9);  // shares no unit with (0, 0)

    EXPECT_EQ(board->candidatesAt(xOf(0), yOf(0)), (1 << 7) | (1 << 8));
    EXPECT_TRUE(board->writeHint(xOf(0), yOf(0), board->candidatesAt(xOf(0), yOf(0))));
    EXPECT_STREQ(board->puzzle.at(0, 0).memo(), "89");
    // The same hint again changes nothing.
    EXPECT_FALSE(board->writeHint(xOf(0), yOf(0), board->candidatesAt(xOf(0), yOf(0))));
    EXPECT_EQ(board->candidatesAt(10, yOf(0)), -1);
}

TEST_F(GameTest, HintOfACellWhoseUnitsHoldEightDigitsIsTheNinth)
{
    const char* row0 = "12345678";
    for (int c = 0; c < 8; ++c)
        board->puzzle.at(0, c + 1).setGiven(static_cast<std::int16_t>(row0[c] - '0'));
    EXPECT_EQ(board->recomputeCandidates(0, 0), 1 << 8);
    EXPECT_TRUE(board->writeHint(xOf(0), yOf(0), board->recomputeCandidates(0, 0)));
    EXPECT_STREQ(board->puzzle.at(0, 0).memo(), "9");
}

TEST_F(GameTest, WriteHintRefusesAnEmptySetAndPointsOffTheGrid)
{
    board->puzzle.at(0, 0).setMemo("57");
    EXPECT_FALSE(board->writeHint(xOf(0), yOf(0), 0));
    EXPECT_FALSE(board->writeHint(xOf(0), yOf(0), -1));
    EXPECT_FALSE(board->writeHint(10, 10, 3));
    EXPECT_STREQ(board->puzzle.at(0, 0).memo(), "57");
}

TEST_F(GameTest, RightPressOperationsTellGivensFromPlayersDigits)
{
    board->puzzle.at(1, 1).setGiven(4);
    board->puzzle.at(2, 2).setValue(6);
    board->puzzle.at(2, 2).setMemo("12");
    board->puzzle.at(3, 3).setMemo("34");

    EXPECT_EQ(digitAt(xOf(1), yOf(1)), 4);
    EXPECT_EQ(digitAt(xOf(3), yOf(3)), 0);
    EXPECT_EQ(digitAt(5, 5), 0);

    EXPECT_FALSE(clearPlayerDigitAt(xOf(1), yOf(1)));
    EXPECT_EQ(board->puzzle.at(1, 1).digit(), 4);
    EXPECT_TRUE(clearPlayerDigitAt(xOf(2), yOf(2)));
    EXPECT_EQ(board->puzzle.at(2, 2).digit(), 0);
    EXPECT_STREQ(board->puzzle.at(2, 2).memo(), "12");

    EXPECT_FALSE(clearCellAt(xOf(3), yOf(3)));
    EXPECT_STREQ(board->puzzle.at(3, 3).memo(), "34");
    EXPECT_TRUE(clearCellAt(xOf(1), yOf(1)));
    EXPECT_EQ(board->puzzle.at(1, 1).digit(), 0);
    EXPECT_FALSE(board->puzzle.at(1, 1).isGiven());
    EXPECT_FALSE(clearCellAt(5, 5));
}

TEST_F(GameTest, RestartKeepsGivensAndClearAllEmptiesEverything)
{
    board->puzzle.at(0, 0).setGiven(5);
    board->puzzle.at(0, 1).setValue(3);
    board->puzzle.at(0, 1).setMemo("3");
    board->puzzle.at(0, 2).setMemo("789");

    board->restart();
    EXPECT_EQ(board->puzzle.at(0, 0).digit(), 5);
    EXPECT_TRUE(board->puzzle.at(0, 0).isGiven());
    EXPECT_EQ(board->puzzle.at(0, 1).digit(), 0);
    EXPECT_STREQ(board->puzzle.at(0, 1).memo(), "");
    EXPECT_STREQ(board->puzzle.at(0, 2).memo(), "");

    board->puzzle.at(0, 2).setMemo("1");
    board->clearAll();
    EXPECT_EQ(countFilled(board->puzzle), 0);
    EXPECT_FALSE(board->puzzle.at(0, 0).isGiven());
    EXPECT_STREQ(board->puzzle.at(0, 2).memo(), "");
}

}  // namespace
