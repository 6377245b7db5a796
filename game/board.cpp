#include "game/board.h"

#include <cstdio>
#include <cstring>

#include "game/file_commands.h"
#include "game/settings.h"
#include "generator/generator.h"
#include "resources/resource.h"
#include "solver/puzzle_start.h"

Board* board = nullptr;
GameMode gameMode = Edit;
std::int32_t currentLevel = 0;
std::uint8_t debugMode = 0;
std::uint8_t showingAnswer = 0;
std::uint8_t boardTouched = 0;
PuzzleStart* lastStart = nullptr;
std::uint32_t boardChanges = 0;

std::int32_t boardTop = 10;

CellHit hitTest(std::int32_t x, std::int32_t y)
{
    CellHit result{false, 0, 0, false};
    if (x <= kBoardLeft || x >= kBoardLeft + kBoardSize)
        return result;
    if (y <= boardTop || y >= boardTop + kBoardSize)
        return result;
    result.hit = true;
    result.col = static_cast<std::int16_t>((x - kBoardLeft) / kCellSize);
    result.row = static_cast<std::int16_t>((y - boardTop) / kCellSize);
    result.memoZone = (y - boardTop - kCellSize * result.row) < kMemoZoneHeight;
    return result;
}

Board::Board(WindowHandle window, WindowHandle box) : mainWindow(window), entryBox(box), paintDc(nullptr)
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

const CellRect* Board::cellRect(std::int32_t x, std::int32_t y) const
{
    static CellRect rect;
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return nullptr;
    rect.left = kBoardLeft + kCellSize * hit.col;
    rect.top = boardTop + kCellSize * hit.row;
    rect.right = rect.left + kCellSize;
    rect.bottom = rect.top + kCellSize;
    return &rect;
}

std::int16_t Board::candidatesAt(std::int32_t x, std::int32_t y)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return -1;
    return static_cast<std::int16_t>(recomputeCandidates(hit.col, hit.row));
}

DigitSet Board::recomputeCandidates(std::int16_t col, std::int16_t row)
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

bool Board::writeHint(std::int32_t x, std::int32_t y, std::int16_t set)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit || set <= 0)
        return false;
    Cell& cell = puzzle.at(hit.row, hit.col);
    const char* text = digitsText(set);
    if (std::strcmp(text, cell.memo()) == 0)
        return false;
    cell.setMemo(text);
    return true;
}

std::int16_t digitAt(std::int32_t x, std::int32_t y)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return 0;
    return board->puzzle.at(hit.row, hit.col).digit();
}

bool clearCellAt(std::int32_t x, std::int32_t y)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return false;
    Cell& cell = board->puzzle.at(hit.row, hit.col);
    if (cell.digit() == 0)
        return false;
    cell.setGiven(0);
    return true;
}

bool clearPlayerDigitAt(std::int32_t x, std::int32_t y)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return false;
    Cell& cell = board->puzzle.at(hit.row, hit.col);
    if (cell.digit() == 0 || cell.isGiven())
        return false;
    cell.setValue(0);
    return true;
}

const char* modeText(std::int32_t mode)
{
    static char text[32];
    if (mode != Game)
        return "[Edit]";
    std::snprintf(text, sizeof text, "[Game:レベル%d]", static_cast<int>(currentLevel));
    return text;
}

void setMode(std::int32_t mode)
{
    WindowHandle window = board != nullptr ? board->mainWindow : nullptr;
    if (mode == Game) {
        setChecked(window, IDM_MODE, true);
        gameMode = Game;
    } else {
        setChecked(window, IDM_MODE, false);
        gameMode = Edit;
    }
    hideEntryBox();
    printStatus(0, "%s", modeText(gameMode));
}

std::int32_t levelOfLastStart()
{
    // A start refused because the grid has no solution or several does not rate at once:
    // until the next start that gets past the digit count, its Level is read only by the
    // Save command's proposed file name (the Mode text and Solve read it in Game mode,
    // which only a later start reaches), so it is rated when that first needs it.
    if (lastStart != nullptr && !lastStart->rated) {
        showWaitCursor(true);
        lastStart->rate();
        currentLevel = lastStart->level;
        showWaitCursor(false);
    }
    return currentLevel;
}

bool startGame(const Grid& grid)
{
    ++boardChanges;
    std::int32_t filled = countFilled(grid);
    if (filled < kMinimumGivens) {
        setMode(Edit);
        printStatus(2, "初期数=%d", static_cast<int>(filled));
        showMessage("初期値の数が足りないのでゲームが開始できません", kBoxNotice);
        return false;
    }

    delete lastStart;
    lastStart = new PuzzleStart(startPuzzle(grid));
    std::int32_t count = lastStart->count;

    if (count == 1) {
        currentLevel = lastStart->level;
        setMode(Game);
        lastStart->copySolution(board->answer);
        printStatus(2, "Level%dの問題です", static_cast<int>(currentLevel));
        if (debugMode) {
            printStatus(2, "Level:%d-%d, Nums=%d", static_cast<int>(currentLevel),
                        static_cast<int>(lastStart->solvedSweep), static_cast<int>(lastStart->nums));
        }
        return true;
    }
    setMode(Edit);
    if (debugMode)
        printStatus(2, "ansCount=%d", static_cast<int>(count));
    showMessage(count < 1 ? "解答不可能なのでゲームが開始できません"
                          : "複数解があるのでゲームが開始できません",
                kBoxNotice);
    return false;
}

void newGame()
{
    std::int32_t value = settingsFile != nullptr ? settingsFile->readInt("game", "ReduceNumber") : -1;
    newPuzzle(value, debugMode != 0, board->puzzle);
    bool started = startGame(board->puzzle);
    printStatus(1, started ? "New game" : "Failed");
}

namespace {

// The main window stays usable under a box, so it may have been closed meanwhile.
bool confirmed(const char* question)
{
    return showMessage(question, kBoxConfirm) == kAnswerYes && board != nullptr;
}

void showAnswer(WindowHandle window)
{
    if (currentLevel > 3 && !debugMode) {
        showMessage("この機能はレベル3以下でのみ使用できます", kBoxNotice);
        return;
    }
    showingAnswer = 1;
    hideEntryBox();
    invalidateBoard(window);
    // The box's own message loop paints the answer while it is up.
    showMessage("解答を確認してください", kBoxNotice);
    showingAnswer = 0;
    invalidateBoard(window);
}

}  // namespace

void onCommand(WindowHandle window, int id, std::uint8_t& touched)
{
    if (board == nullptr)
        return;
    switch (id) {
    case IDM_NEW:
        if (gameMode != Edit && !confirmed("New Gameを開始しますか？"))
            return;
        newGame();
        invalidateBoard(window);
        break;
    case IDM_LOAD: onLoadCommand(window); break;
    case IDM_SAVE: onSaveCommand(window); break;
    case IDM_EXIT: requestClose(window); break;
    case IDM_MODE:
        if (gameMode == Game) {
            setMode(Edit);
        } else {
            startGame(board->puzzle);
        }
        break;
    case IDM_RESTART:
        if (!touched)
            return;
        if (!confirmed("本当にやり直しますか？"))
            return;
        touched = 0;
        board->restart();
        invalidateBoard(window);
        break;
    case IDM_SOLVE:
        if (gameMode == Game)
            showAnswer(window);
        break;
    case IDM_CLEAR:
        if (!confirmed("本当にデータ消去しますか？"))
            return;
        board->clearAll();
        ++boardChanges;
        setMode(Edit);
        invalidateBoard(window);
        break;
    case IDM_HINT: toggleCheck(window, IDM_HINT); break;
    case IDM_HELP: showHelp(window); break;
    case IDM_ABOUT: showAbout(window); break;
    default: break;
    }
}
