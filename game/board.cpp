#include "game/board.h"

#include <cstdio>

#include "generator/generator.h"
#include "resources/resource.h"
#include "solver/puzzle_start.h"

void Board::clearAll()
{
    for (int i = 0; i < 81; ++i)
        puzzle[i].setGiven(0);
}

void Board::restart()
{
    for (int i = 0; i < 81; ++i) {
        if (!puzzle[i].isGiven())
            puzzle[i].setGiven(0);
    }
}

std::int16_t Board::digitAt(std::int16_t row, std::int16_t col) const
{
    return puzzle.at(row, col).digit();
}

bool Board::clearCellAt(std::int16_t row, std::int16_t col)
{
    Cell& cell = puzzle.at(row, col);
    if (cell.digit() == 0)
        return false;
    cell.setGiven(0);
    return true;
}

bool Board::clearPlayerDigitAt(std::int16_t row, std::int16_t col)
{
    Cell& cell = puzzle.at(row, col);
    if (cell.digit() == 0 || cell.isGiven())
        return false;
    cell.setValue(0);
    return true;
}

DigitSet Board::candidatesAt(std::int16_t row, std::int16_t col)
{
    for (int i = 0; i < 81; ++i)
        puzzle[i].setCandidates(kAllDigits);
    eliminateUnits(kRows);
    eliminateUnits(kColumns);
    eliminateUnits(kBoxes);
    return puzzle.at(row, col).candidates();
}

void Board::eliminateUnits(UnitKind kind)
{
    for (std::int16_t u = 0; u < 9; ++u) {
        for (std::int16_t k = 0; k < 9; ++k) {
            std::int16_t col, row;
            unitCell(kind, k, u, col, row);
            std::int16_t d = puzzle.at(row, col).digit();
            if (d == 0)
                continue;
            for (std::int16_t m = 0; m < 9; ++m) {
                unitCell(kind, m, u, col, row);
                Cell& other = puzzle.at(row, col);
                if (other.digit() == 0)
                    other.setCandidates(other.candidates() & allBut(d));
            }
        }
    }
}

bool Board::writeHint(std::int16_t row, std::int16_t col, std::int16_t set)
{
    if (set <= 0)
        return false;
    Cell& cell = puzzle.at(row, col);
    const std::string text = digitsText(set);
    if (text == cell.memo())
        return false;
    cell.setMemo(text.c_str());
    return true;
}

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
