/*
 * Checks the board's cell operations by placing digits and memos straight into the puzzle grid and
 * then reading cells and return values back. The hint tests feed the bit set from candidatesAt
 * into writeHint, which turns it into memo text. The remaining tests separate givens, player's
 * digits and memos, since each clearing operation removes a different part of these.
 */
#include <cstring>

#include "game_test_support.h"
#include "model/grid.h"
#include "resources/resource.h"

namespace {

TEST_F(GameTest, HintCountsEveryDigitOfTheThreeUnits)
{
    // Row 0 holds 1..4 (given), column 0 holds 5 and 6 (player's), box 0 holds 7.
    for (int c = 1; c <= 4; ++c)
        game.board->puzzle.at(0, c).setGiven(static_cast<std::int16_t>(c));
    game.board->puzzle.at(4, 0).setValue(5);
    game.board->puzzle.at(8, 0).setValue(6);
    game.board->puzzle.at(2, 2).setGiven(7);
    game.board->puzzle.at(5, 5).setGiven(9);  // shares no unit with (0, 0)

    // Bit d - 1 stands for digit d. With 1 to 7 taken by the row, column and box, 8 and 9 remain,
    // so bits 7 and 8 are set.
    EXPECT_EQ(game.board->candidatesAt(0, 0), (1 << 7) | (1 << 8));
    EXPECT_TRUE(game.board->writeHint(0, 0, game.board->candidatesAt(0, 0)));
    EXPECT_STREQ(game.board->puzzle.at(0, 0).memo(), "89");
    // The same hint again changes nothing.
    EXPECT_FALSE(game.board->writeHint(0, 0, game.board->candidatesAt(0, 0)));
}

TEST_F(GameTest, HintOfACellWhoseUnitsHoldEightDigitsIsTheNinth)
{
    const char* row0 = "12345678";
    for (int c = 0; c < 8; ++c)
        game.board->puzzle.at(0, c + 1).setGiven(static_cast<std::int16_t>(row0[c] - '0'));
    // Columns 1 to 8 hold 1 to 8, which leaves digit 9 alone: bit 8, value 256.
    EXPECT_EQ(game.board->candidatesAt(0, 0), 1 << 8);
    EXPECT_TRUE(game.board->writeHint(0, 0, game.board->candidatesAt(0, 0)));
    EXPECT_STREQ(game.board->puzzle.at(0, 0).memo(), "9");
}

TEST_F(GameTest, WriteHintRefusesAnEmptySet)
{
    game.board->puzzle.at(0, 0).setMemo("57");
    EXPECT_FALSE(game.board->writeHint(0, 0, 0));
    // -1 has its low nine bits set, so a mere test for non-zero would accept it as nine
    // candidates.
    EXPECT_FALSE(game.board->writeHint(0, 0, -1));
    EXPECT_STREQ(game.board->puzzle.at(0, 0).memo(), "57");
}

TEST_F(GameTest, RightPressOperationsTellGivensFromPlayersDigits)
{
    game.board->puzzle.at(1, 1).setGiven(4);
    game.board->puzzle.at(2, 2).setValue(6);
    game.board->puzzle.at(2, 2).setMemo("12");
    game.board->puzzle.at(3, 3).setMemo("34");

    EXPECT_EQ(game.board->digitAt(1, 1), 4);
    EXPECT_EQ(game.board->digitAt(3, 3), 0);

    EXPECT_FALSE(game.board->clearPlayerDigitAt(1, 1));
    EXPECT_EQ(game.board->puzzle.at(1, 1).digit(), 4);
    EXPECT_TRUE(game.board->clearPlayerDigitAt(2, 2));
    EXPECT_EQ(game.board->puzzle.at(2, 2).digit(), 0);
    // Erasing the player's digit must leave the memo of the same cell in place.
    EXPECT_STREQ(game.board->puzzle.at(2, 2).memo(), "12");

    // A cell without a digit counts as nothing to clear, so the result is false and its memo
    // stays.
    EXPECT_FALSE(game.board->clearCellAt(3, 3));
    EXPECT_STREQ(game.board->puzzle.at(3, 3).memo(), "34");
    EXPECT_TRUE(game.board->clearCellAt(1, 1));
    EXPECT_EQ(game.board->puzzle.at(1, 1).digit(), 0);
    EXPECT_FALSE(game.board->puzzle.at(1, 1).isGiven());
}

TEST_F(GameTest, RestartKeepsGivensAndClearAllEmptiesEverything)
{
    game.board->puzzle.at(0, 0).setGiven(5);
    game.board->puzzle.at(0, 1).setValue(3);
    game.board->puzzle.at(0, 1).setMemo("3");
    game.board->puzzle.at(0, 2).setMemo("789");

    game.board->restart();
    EXPECT_EQ(game.board->puzzle.at(0, 0).digit(), 5);
    EXPECT_TRUE(game.board->puzzle.at(0, 0).isGiven());
    EXPECT_EQ(game.board->puzzle.at(0, 1).digit(), 0);
    EXPECT_STREQ(game.board->puzzle.at(0, 1).memo(), "");
    EXPECT_STREQ(game.board->puzzle.at(0, 2).memo(), "");

    // The restart emptied this memo, so it is filled again to give clearAll something to remove.
    game.board->puzzle.at(0, 2).setMemo("1");
    game.board->clearAll();
    EXPECT_EQ(countFilled(game.board->puzzle), 0);
    EXPECT_FALSE(game.board->puzzle.at(0, 0).isGiven());
    EXPECT_STREQ(game.board->puzzle.at(0, 2).memo(), "");
}

}  // namespace
