/*
 * Sends command ids through onCommand and checks what each did to the game's fields, the board's
 * cells and the counters and messages in fakeView. A test sets the state first, scripts an answer
 * where "No" is wanted, then runs the command; a question without a scripted answer gets the
 * fake's default, Yes. What holds only while a box is up is seen through whileBoxIsUp, since
 * onCommand returns after the box has gone.
 */
#include <string>

#include "game/commands.h"
#include "game_test_support.h"
#include "generator/random.h"
#include "model/grid.h"
#include "resources/resource.h"

namespace {

constexpr int kModeButton = IDM_MODE;

TEST_F(GameTest, ModeCommandStartsFromEditAndReturnsWithoutQuestion)
{
    fillPuzzle(kUniquePuzzle);
    onCommand(game, IDM_MODE);
    EXPECT_EQ(game.gameMode, GameMode::Game);
    // A player's digit gives the return to Edit mode something to lose, so the missing question
    // and the kept 4 both mean something.
    game.board->puzzle.at(0, 2).setValue(4);

    onCommand(game, IDM_MODE);
    EXPECT_EQ(game.gameMode, GameMode::Edit);
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(game.board->puzzle.at(0, 2).digit(), 4);
    EXPECT_EQ(fakeView.invalidations, 0);
}

// One command that asks before it acts, and the exact question expected in the given mode.
struct Declined {
    const char* name;
    int id;
    GameMode mode;
    const char* question;
};

class DeclinedCommandTest : public GameTest, public ::testing::WithParamInterface<Declined> {};

TEST_P(DeclinedCommandTest, NoLeavesEverythingAsItWas)
{
    const Declined& c = GetParam();
    fillPuzzle(kUniquePuzzle);
    game.board->puzzle.at(0, 2).setValue(4);
    game.board->puzzle.at(0, 3).setMemo("26");
    game.gameMode = c.mode;
    // Restart asks nothing on an untouched board, so without this its case would have no box to
    // decline.
    game.boardTouched = 1;
    // Needed in each case, as a box without a scripted answer would be answered Yes and the
    // command would run.
    fakeView.answers.push_back(kAnswerNo);

    onCommand(game, c.id);

    // An assertion that ends the test, because the next lines read messages[0].
    ASSERT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(fakeView.messages[0].text, c.question);
    EXPECT_EQ(fakeView.messages[0].type, kBoxConfirm);
    EXPECT_EQ(game.gameMode, c.mode);
    EXPECT_EQ(game.boardTouched, 1);
    EXPECT_EQ(fakeView.invalidations, 0);
    // The puzzle's 30 givens and the player's 4 at (0, 2).
    EXPECT_EQ(countFilled(game.board->puzzle), 31);
    EXPECT_STREQ(game.board->puzzle.at(0, 3).memo(), "26");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DeclinedCommandTest,
    ::testing::Values(Declined{"NewInGame", IDM_NEW, GameMode::Game, "New Gameを開始しますか？"},
                      Declined{"Restart", IDM_RESTART, GameMode::Game, "本当にやり直しますか？"},
                      Declined{"ClearInGame", IDM_CLEAR, GameMode::Game, "本当にデータ消去しますか？"},
                      Declined{"ClearInEdit", IDM_CLEAR, GameMode::Edit, "本当にデータ消去しますか？"}),
    [](const ::testing::TestParamInfo<Declined>& info) { return std::string(info.param.name); });

// Three restarts in a row: untouched, touched, and untouched again because the second one cleared
// the mark.
TEST_F(GameTest, RestartNeedsATouchedBoardAndClearsTheTouch)
{
    fillPuzzle(kUniquePuzzle);
    game.board->puzzle.at(0, 2).setValue(4);
    onCommand(game, IDM_RESTART);
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(game.board->puzzle.at(0, 2).digit(), 4);

    game.boardTouched = 1;
    onCommand(game, IDM_RESTART);
    EXPECT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(game.boardTouched, 0);
    EXPECT_EQ(game.board->puzzle.at(0, 2).digit(), 0);
    // The player's 4 is gone and the 30 givens remain.
    EXPECT_EQ(countFilled(game.board->puzzle), 30);
    EXPECT_EQ(fakeView.invalidations, 1);

    // boardTouched is 0 again, so the count of messages stays at the one from the restart before.
    onCommand(game, IDM_RESTART);
    EXPECT_EQ(fakeView.messages.size(), 1u);
}

TEST_F(GameTest, ClearEmptiesTheGridAndReturnsToEditMode)
{
    fillPuzzle(kUniquePuzzle);
    // Entered through setMode and not by writing the field, so that the mode button has followed
    // the mode before Clear must leave it unchecked.
    setMode(game, GameMode::Game);
    onCommand(game, IDM_CLEAR);
    EXPECT_EQ(countFilled(game.board->puzzle), 0);
    EXPECT_EQ(game.gameMode, GameMode::Edit);
    EXPECT_FALSE(isChecked(kModeButton));
    EXPECT_EQ(fakeView.invalidations, 1);
}

// answerShown and refused are never both true; with both false, as in Edit mode, Solve must do
// nothing and show no box.
struct SolveCase {
    const char* name;
    GameMode mode;
    int level;
    bool debug;
    bool answerShown;
    bool refused;
};

class SolveTest : public GameTest, public ::testing::WithParamInterface<SolveCase> {};

// Outside the test body, so the callback can write it without capturing it; each case resets it
// before use.
bool answerPaintedDuringBox = false;

TEST_P(SolveTest, ShowsTheAnswerOnlyWhereAllowed)
{
    const SolveCase& c = GetParam();
    game.gameMode = c.mode;
    game.currentLevel = c.level;
    game.debugMode = c.debug;
    answerPaintedDuringBox = false;
    // showingAnswer is back at 0 when onCommand returns, so its value has to be sampled while the
    // notice is up.
    fakeView.whileBoxIsUp = [this] { answerPaintedDuringBox = game.showingAnswer != 0; };

    onCommand(game, IDM_SOLVE);

    EXPECT_EQ(game.showingAnswer, 0);
    EXPECT_EQ(answerPaintedDuringBox, c.answerShown);
    if (c.answerShown) {
        ASSERT_EQ(fakeView.messages.size(), 1u);
        EXPECT_EQ(fakeView.messages[0].text, "解答を確認してください");
        // One repaint brings the answer up before the notice, the second takes it away afterwards.
        EXPECT_EQ(fakeView.invalidations, 2);
        EXPECT_EQ(fakeView.entryBoxHides, 1);
    } else if (c.refused) {
        ASSERT_EQ(fakeView.messages.size(), 1u);
        EXPECT_EQ(fakeView.messages[0].text, "この機能はレベル3以下でのみ使用できます");
        EXPECT_EQ(fakeView.invalidations, 0);
    } else {
        EXPECT_TRUE(fakeView.messages.empty());
        EXPECT_EQ(fakeView.invalidations, 0);
    }
}

// Levels 3 and 4 stand on either side of the limit. Level 9 shows that debug mode lifts it, and
// EditModeDebug that debug mode does not open Solve in Edit mode.
INSTANTIATE_TEST_SUITE_P(Levels, SolveTest,
                         ::testing::Values(SolveCase{"EditMode", GameMode::Edit, 1, false, false, false},
                                           SolveCase{"EditModeDebug", GameMode::Edit, 1, true, false, false},
                                           SolveCase{"Level3", GameMode::Game, 3, false, true, false},
                                           SolveCase{"Level4", GameMode::Game, 4, false, false, true},
                                           SolveCase{"Level9Debug", GameMode::Game, 9, true, true, false}),
                         [](const ::testing::TestParamInfo<SolveCase>& info) {
                             return std::string(info.param.name);
                         });

// The notice has no owner: the window can be closed while it is up, and then the end of
// Solve reaches it no more.
TEST_F(GameTest, SolveClosedUnderItsNoticeReachesTheWindowNoMore)
{
    game.gameMode = GameMode::Game;
    game.currentLevel = 1;
    // Plays the closing of the window from inside the box: once it returns, Solve finds neither a
    // board nor a view.
    fakeView.whileBoxIsUp = [this] {
        game.board.reset();
        game.view = nullptr;
    };
    onCommand(game, IDM_SOLVE);
    EXPECT_EQ(game.showingAnswer, 0);
    EXPECT_EQ(fakeView.invalidations, 1);  // the answer's, before the notice
}

TEST_F(GameTest, SimpleCommandsReachTheirServices)
{
    onCommand(game, IDM_EXIT);
    onCommand(game, IDM_HELP);
    onCommand(game, IDM_ABOUT);
    onCommand(game, 0);
    // An id without a command, still inside the fake's arrays of 2000 entries, so a stray
    // setChecked would stay in bounds.
    onCommand(game, 1999);
    EXPECT_EQ(fakeView.closeRequests, 1);
    EXPECT_EQ(fakeView.helpShown, 1);
    EXPECT_EQ(fakeView.aboutShown, 1);
    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(fakeView.invalidations, 0);
}

TEST_F(GameTest, HintCommandTogglesTheSwitchThatMenuAndButtonShow)
{
    onCommand(game, IDM_HINT);
    EXPECT_TRUE(game.hintSwitch);
    EXPECT_TRUE(isChecked(IDM_HINT));
    EXPECT_TRUE(fakeView.menuChecked[IDM_HINT]);
    onCommand(game, IDM_HINT);
    EXPECT_FALSE(game.hintSwitch);
    EXPECT_FALSE(isChecked(IDM_HINT));
    EXPECT_FALSE(fakeView.menuChecked[IDM_HINT]);
}

TEST_F(GameTest, NewInEditModeAsksNothingAndStartsAGame)
{
    // A fixed seed, so that a failure comes up again with the same puzzle.
    setRandomSeed(game.random, 1234);
    // A memo left from editing, which the new game has to remove; the loop below expects empty
    // memos everywhere.
    game.board->puzzle.at(0, 0).setMemo("12");
    game.boardTouched = 1;
    onCommand(game, IDM_NEW);

    EXPECT_TRUE(fakeView.messages.empty());
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_EQ(fakeView.panes[1], "New game");
    // Unlike Restart, New leaves the mark as it found it.
    EXPECT_EQ(game.boardTouched, 1);
    EXPECT_EQ(fakeView.invalidations, 1);
    // No settings file: ReduceNumber 45, changed by -2 to +2.
    int filled = countFilled(game.board->puzzle);
    // Taking 43 to 47 digits from 81 leaves 34 to 38 filled cells.
    EXPECT_GE(filled, 81 - 47);
    EXPECT_LE(filled, 81 - 43);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(game.board->puzzle[i].isGiven(), game.board->puzzle[i].digit() != 0) << i;
        EXPECT_STREQ(game.board->puzzle[i].memo(), "") << i;
        // Empty cells are skipped: the answer has a digit there that the puzzle does not show.
        if (game.board->puzzle[i].digit() != 0) {
            EXPECT_EQ(game.board->answer[i].digit(), game.board->puzzle[i].digit());
        }
    }
    EXPECT_TRUE(isSolved(game.board->answer));
}

// No answer is scripted, so the question gets the default Yes and the command goes through.
TEST_F(GameTest, NewInGameModeGoesAheadOnYes)
{
    setRandomSeed(game.random, 99);
    fillPuzzle(kUniquePuzzle);
    setMode(game, GameMode::Game);
    onCommand(game, IDM_NEW);
    ASSERT_EQ(fakeView.messages.size(), 1u);
    EXPECT_EQ(fakeView.messages[0].text, "New Gameを開始しますか？");
    EXPECT_EQ(game.gameMode, GameMode::Game);
    EXPECT_EQ(fakeView.panes[1], "New game");
}

}  // namespace
