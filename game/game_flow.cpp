#include "game/game_flow.h"

#include <cstdio>

#include "game/board.h"
#include "game/game_view.h"
#include "generator/generator.h"
#include "resources/resource.h"
#include "solver/puzzle_start.h"

std::string modeText(const GameState& game, GameMode mode)
{
    if (mode != GameMode::Game)
        return "[Edit]";
    char text[32];
    std::snprintf(text, sizeof text, "[Game:レベル%d]", static_cast<int>(game.currentLevel));
    return text;
}

void setMode(GameState& game, GameMode mode)
{
    setChecked(game.view, IDM_MODE, mode == GameMode::Game);
    game.gameMode = mode;
    hideEntryBox(game.view);
    printStatus(game.view, 0, "%s", modeText(game, game.gameMode).c_str());
}

std::int32_t levelOfLastStart(GameState& game)
{
    // A start refused because the grid has no solution or several does not rate at once:
    // until the next start that gets past the digit count, its Level is read only by the
    // Save command's proposed file name (the Mode text and Solve read it in Game mode,
    // which only a later start reaches), so it is rated when that first needs it.
    if (game.lastStart && !game.lastStart->rated) {
        showWaitCursor(game.view, true);
        game.lastStart->rate();
        game.currentLevel = game.lastStart->rating.level;
        showWaitCursor(game.view, false);
    }
    return game.currentLevel;
}

bool startGame(GameState& game, const Grid& grid)
{
    ++game.boardChanges;
    std::int32_t filled = countFilled(grid);
    if (filled < kMinimumGivens) {
        setMode(game, GameMode::Edit);
        printStatus(game.view, 2, "初期数=%d", static_cast<int>(filled));
        showMessage(game.view, "初期値の数が足りないのでゲームが開始できません", kBoxNotice);
        return false;
    }

    game.lastStart = startPuzzle(grid);
    std::int32_t count = game.lastStart->counted.count;

    if (count == 1) {
        game.currentLevel = game.lastStart->rating.level;
        setMode(game, GameMode::Game);
        game.lastStart->copySolution(game.board->answer);
        printStatus(game.view, 2, "Level%dの問題です", static_cast<int>(game.currentLevel));
        if (game.debugMode) {
            printStatus(game.view, 2, "Level:%d-%d, Nums=%d", static_cast<int>(game.currentLevel),
                        static_cast<int>(game.lastStart->rating.solvedSweep),
                        static_cast<int>(game.lastStart->rating.nums));
        }
        return true;
    }
    setMode(game, GameMode::Edit);
    if (game.debugMode)
        printStatus(game.view, 2, "ansCount=%d", static_cast<int>(count));
    showMessage(game.view,
                count < 1 ? "解答不可能なのでゲームが開始できません"
                          : "複数解があるのでゲームが開始できません",
                kBoxNotice);
    return false;
}

void newGame(GameState& game)
{
    std::int32_t value = game.settings.file.readInt("game", "ReduceNumber");
    newPuzzle(game.random, value, game.debugMode != 0, game.board->puzzle);
    bool started = startGame(game, game.board->puzzle);
    printStatus(game.view, 1, started ? "New game" : "Failed");
}
