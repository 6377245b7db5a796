#include <cstdio>
#include <string>

#include "game/file_commands.h"
#include "game_test_support.h"
#include "model/grid.h"
#include "resources/resource.h"

namespace {

constexpr int kModeButton = IDM_MODE;

std::string format(const char* pattern, int a, int b = 0, int c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

TEST_F(GameTest, ModeTextShowsTheLevelOnlyInGameMode)
{
    game.currentLevel = 7;
    EXPECT_EQ(modeText(game, GameMode::Game), "[Game:レベル7]");
    EXPECT_EQ(modeText(game, GameMode::Edit), "[Edit]");
}

TEST_F(GameTest, SetModeKeepsCheckMarkEntryBoxAndPaneInStep)
{
    setMode(game, GameMode::Game);
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_TRUE(fakeView.menuChecked[kModeButton]);
    EXPECT_TRUE(isChecked(kModeButton));
    EXPECT_EQ(fakeView.panes[0], "[Game:レベル0]");
    setMode(game, GameMode::Edit);
    EXPECT_EQ(game.gameMode, GameMode::Edit);
    EXPECT_FALSE(isChecked(kModeButton));
    EXPECT_EQ(fakeView.panes[0], "[Edit]");
    EXPECT_EQ(fakeView.entryBoxHides, 2);
}

// The unique puzzle with one empty cell given a digit that contradicts no unit.
std::string withoutSolution()
{
    std::string rows = kUniquePuzzle;
    rows[2] = '1';
    return rows;
}

// The full solution with a rectangle of 1s and 3s emptied: exactly two completions.
std::string withTwoSolutions()
{
    std::string rows = kUniqueSolution;
    for (int index : {3 * 9 + 5, 3 * 9 + 8, 4 * 9 + 5, 4 * 9 + 8})
        rows[index] = '.';
    return rows;
}

// The unique puzzle cut down to its first `count` digits.
std::string firstDigits(int count)
{
    std::string rows = kUniquePuzzle;
    for (char& c : rows) {
        if (c == '.')
            continue;
        if (count > 0) {
            --count;
        } else {
            c = '.';
        }
    }
    return rows;
}

struct RefusedStart {
    const char* name;
    std::string rows;
    const char* notice;
    bool rated;  // the rating ran and set currentLevel
};

class RefusedStartTest : public GameTest, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(RefusedStartTest, StaysInEditModeWithTheGridUnchanged)
{
    const RefusedStart& c = GetParam();
    fillPuzzle(c.rows.c_str());
    game.gameMode = GameMode::Game;
    game.currentLevel = 99;
    int filledBefore = countFilled(game.board->puzzle);

    EXPECT_FALSE(startGame(game, game.board->puzzle));

    EXPECT_EQ(game.gameMode, GameMode::Edit);
    EXPECT_EQ(fakeView.panes[0], "[Edit]");
    ASSERT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(fakeView.messages[0].text, c.notice);
    EXPECT_EQ(fakeView.messages[0].type, kBoxNotice);
    EXPECT_EQ(countFilled(game.board->puzzle), filledBefore);
    if (c.rated) {
        ASSERT_TRUE(game.lastStart.has_value()) << "the count ran";
        EXPECT_FALSE(game.lastStart->rated);
        EXPECT_EQ(fakeView.panes[2], "");  // outside debug mode
        // Rated when the Level is first read, under the wait cursor.
        EXPECT_EQ(fakeView.waitCursors, 0);
        Solver rater(game.board->puzzle);
        rater.rate();
        EXPECT_EQ(levelOfLastStart(game), rater.rating.level);
        EXPECT_EQ(game.currentLevel, rater.rating.level);
        EXPECT_EQ(fakeView.waitCursors, 1);
        EXPECT_FALSE(fakeView.waitCursorOn);
    } else {
        EXPECT_EQ(levelOfLastStart(game), 99);
        EXPECT_EQ(game.currentLevel, 99);
        EXPECT_FALSE(game.lastStart.has_value()) << "no count ran";
        EXPECT_EQ(fakeView.panes[2], format("初期数=%d", filledBefore));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, RefusedStartTest,
    ::testing::Values(
        RefusedStart{"Empty", std::string(81, '.'), "初期値の数が足りないのでゲームが開始できません", false},
        RefusedStart{"FourteenDigits", firstDigits(14), "初期値の数が足りないのでゲームが開始できません",
                     false},
        RefusedStart{"NoSolution", withoutSolution(), "解答不可能なのでゲームが開始できません", true},
        RefusedStart{"TwoSolutions", withTwoSolutions(), "複数解があるのでゲームが開始できません", true}),
    [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.name); });

// The Save command proposes the Level of the grid that the refused start looked at, rated
// once, whatever the board holds by then; a start refused for too few digits keeps it.
TEST_F(GameTest, RefusedStartIsRatedForTheSaveDialog)
{
    const std::string refused = withoutSolution();
    Solver rater(Grid(refused.c_str()));
    rater.rate();
    fillPuzzle(refused.c_str());
    EXPECT_FALSE(startGame(game, game.board->puzzle));
    fillPuzzle(firstDigits(14).c_str());
    EXPECT_FALSE(startGame(game, game.board->puzzle));
    fakeView.saveFileAnswer.reset();  // the dialog is cancelled
    onSaveCommand(game);
    EXPECT_EQ(fakeView.lastSaveLevel, rater.rating.level);
    onSaveCommand(game);
    EXPECT_EQ(fakeView.lastSaveLevel, rater.rating.level);
    EXPECT_EQ(fakeView.waitCursors, 1);

    // A start that succeeds rates at once and leaves nothing to do.
    fillPuzzle(kUniquePuzzle);
    EXPECT_TRUE(startGame(game, game.board->puzzle));
    const std::int32_t level = game.currentLevel;
    onSaveCommand(game);
    EXPECT_EQ(fakeView.lastSaveLevel, level);
    EXPECT_EQ(fakeView.waitCursors, 1);
}

TEST_F(GameTest, FifteenDigitsPassTheCountAndReachTheSolver)
{
    fillPuzzle(firstDigits(15).c_str());
    EXPECT_FALSE(startGame(game, game.board->puzzle));
    ASSERT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(fakeView.messages[0].text, "複数解があるのでゲームが開始できません");
}

TEST_F(GameTest, DebugModeShowsTheSolutionCountOfARefusedStart)
{
    game.debugMode = 1;
    fillPuzzle(withTwoSolutions().c_str());
    EXPECT_FALSE(startGame(game, game.board->puzzle));
    EXPECT_EQ(fakeView.panes[2], "ansCount=2");
    fillPuzzle(withoutSolution().c_str());
    EXPECT_FALSE(startGame(game, game.board->puzzle));
    EXPECT_EQ(fakeView.panes[2], "ansCount=0");
}

TEST_F(GameTest, ValidPuzzleStartsGameModeAndCopiesTheAnswer)
{
    fillPuzzle(kUniquePuzzle);
    game.board->puzzle.at(0, 2).setValue(4);  // a player's digit counts like a given
    Solver rater(game.board->puzzle);
    rater.rate();

    EXPECT_TRUE(startGame(game, game.board->puzzle));

    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_EQ(game.currentLevel, rater.rating.level);
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(fakeView.panes[0], format("[Game:レベル%d]", rater.rating.level));
    EXPECT_EQ(fakeView.panes[2], format("Level%dの問題です", rater.rating.level));
    EXPECT_TRUE(isChecked(kModeButton));
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(game.board->answer[i].digit(), kUniqueSolution[i] - '0') << i;
    EXPECT_TRUE(isSolved(game.board->answer));
    EXPECT_EQ(game.board->puzzle.at(0, 2).digit(), 4);
    EXPECT_FALSE(game.board->puzzle.at(0, 2).isGiven());
}

TEST_F(GameTest, DebugModeShowsRatingDetailsOfAStart)
{
    game.debugMode = 1;
    fillPuzzle(kUniquePuzzle);
    Solver rater(game.board->puzzle);
    rater.rate();
    EXPECT_TRUE(startGame(game, game.board->puzzle));
    EXPECT_EQ(fakeView.panes[2], format("Level:%d-%d, Nums=%d", rater.rating.level, rater.rating.solvedSweep,
                                        rater.rating.nums));
}

}  // namespace
