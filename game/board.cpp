#include "game/board.h"

#include <cstdio>
#include <cstring>

#include "game/settings.h"
#include "generator/generator.h"
#include "resources/resource.h"
#include "solver/solver.h"

Board::Board(WindowHandle window) : mainWindow(window)
{
    for (std::int16_t r = 0; r < 9; ++r) {
        for (std::int16_t c = 0; c < 9; ++c) {
            puzzle.cells[r * 9 + c] = new Cell(r, c, 0);
            answer.cells[r * 9 + c] = new Cell(r, c, 0);
        }
    }
}

Board::~Board()
{
    for (int i = 0; i < 81; ++i) {
        delete puzzle.cells[i];
        delete answer.cells[i];
    }
}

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
    const char* text = digitsText(set);
    if (std::strcmp(text, cell.memo()) == 0)
        return false;
    cell.setMemo(text);
    return true;
}

const char* modeText(const GameState& game, std::int32_t mode)
{
    static char text[32];
    if (mode != Game)
        return "[Edit]";
    std::snprintf(text, sizeof text, "[Game:レベル%d]", static_cast<int>(game.currentLevel));
    return text;
}

void setMode(GameState& game, std::int32_t mode)
{
    WindowHandle window = game.board != nullptr ? game.board->mainWindow : nullptr;
    if (mode == Game) {
        setChecked(window, IDM_MODE, true);
        game.gameMode = Game;
    } else {
        setChecked(window, IDM_MODE, false);
        game.gameMode = Edit;
    }
    hideEntryBox();
    printStatus(0, "%s", modeText(game, game.gameMode));
}

namespace {

// The rating of a start. One refused because the grid has no solution or several need not
// rate at once: until the next start that gets past the digit count, its Level is read
// only by the Save command's proposed file name (the Mode text and Solve read it in Game
// mode, which only a later start reaches). So such a start keeps the digits it looked at,
// and the Save command rates them when it first needs the Level.
void rateNow(GameState& game, const Grid& grid, std::int16_t& solvedSweep, std::int16_t& nums)
{
    game.deferredRating.pending = false;
    Solver* rating = new Solver(grid);
    rating->rate();
    game.currentLevel = rating->level;
    solvedSweep = rating->solvedSweep;
    nums = rating->Nums;
    delete rating;
}

void deferRating(DeferredRating& deferred, const Grid& grid)
{
    deferred.pending = true;
    for (int i = 0; i < 81; ++i)
        deferred.digits[i] = grid[i].digit();
}

void settleRating(GameState& game)
{
    if (!game.deferredRating.pending)
        return;
    showWaitCursor(true);
    OwnedGrid grid;
    for (int i = 0; i < 81; ++i)
        grid.grid[i].setGiven(game.deferredRating.digits[i]);
    std::int16_t solvedSweep = 0;
    std::int16_t nums = 0;
    rateNow(game, grid.grid, solvedSweep, nums);
    showWaitCursor(false);
}

}  // namespace

std::int32_t levelOfLastStart(GameState& game)
{
    settleRating(game);
    return game.currentLevel;
}

bool startGame(GameState& game, const Grid& grid)
{
    ++game.boardChanges;
    std::int32_t filled = countFilled(grid);
    if (filled < kMinimumGivens) {
        setMode(game, Edit);
        printStatus(2, "初期数=%d", static_cast<int>(filled));
        showMessage("初期値の数が足りないのでゲームが開始できません", kBoxNotice);
        return false;
    }

    delete game.answerSolver;
    game.answerSolver = new Solver(grid);
    game.answerSolver->firstOfSeveral = false;  // the answer is read only when there is one
    game.answerSolver->countSolutions();
    std::int32_t count = game.answerSolver->ansCount;

    if (count == 1) {
        std::int16_t solvedSweep = 0;
        std::int16_t nums = 0;
        rateNow(game, grid, solvedSweep, nums);
        setMode(game, Game);
        copyGrid(game.board->answer, game.answerSolver->solution);
        printStatus(2, "Level%dの問題です", static_cast<int>(game.currentLevel));
        if (game.debugMode) {
            printStatus(2, "Level:%d-%d, Nums=%d", static_cast<int>(game.currentLevel),
                        static_cast<int>(solvedSweep), static_cast<int>(nums));
        }
        return true;
    }
    deferRating(game.deferredRating, grid);
    setMode(game, Edit);
    if (game.debugMode)
        printStatus(2, "ansCount=%d", static_cast<int>(count));
    showMessage(count < 1 ? "解答不可能なのでゲームが開始できません"
                          : "複数解があるのでゲームが開始できません",
                kBoxNotice);
    return false;
}

void newGame(GameState& game)
{
    Generator* generator = new Generator();
    std::int32_t value = settingsFile != nullptr ? settingsFile->readInt("game", "ReduceNumber") : -1;
    generator->dig(digCount(value, game.debugMode != 0));
    for (int i = 0; i < 81; ++i)
        game.board->puzzle[i].setGiven(generator->cells[i].digit());
    delete generator;
    bool started = startGame(game, game.board->puzzle);
    printStatus(1, started ? "New game" : "Failed");
}
