// The entry box over a cell, its keys, and the right press that erases or hints.
#include <windows.h>

#include <cstring>

#include "game/board.h"
#include "game/game_view.h"
#include "game/settings.h"
#include "resources/resource.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"

HWND entryBoxHandle = nullptr;

namespace {

constexpr int kEntryTextSize = 20;
constexpr int kEntryReadSize = 10;  // at most 9 characters and the NUL

WNDPROC entryBoxOwnProc = nullptr;
HFONT entryFont = nullptr;
std::int32_t entryRow = 0;
std::int32_t entryCol = 0;
std::uint8_t entryMemo = 0;
char entryText[kEntryTextSize] = "";

Cell& targetCell()
{
    return board->puzzle.at(entryRow, entryCol);
}

void readEntryText(HWND box)
{
    readScreenText(box, entryText, kEntryReadSize);
}

void onEntryKey(HWND box, WPARAM key, LPARAM keyData)
{
    if (debugMode)
        printStatus(2, "Key:[%02X,%02X]", static_cast<unsigned>(key), static_cast<unsigned>(keyData));
    if (board == nullptr)
        return;
    if (key >= 0x31 && key <= 0x39) {
        std::int16_t d = static_cast<std::int16_t>(key - 0x30);
        if (gameMode != Game) {
            targetCell().setGiven(d);
        } else if (entryMemo) {
            // The key's character reaches the box only after this message.
            readEntryText(box);
            targetCell().setMemo(entryText);
        } else {
            targetCell().setValue(d);
        }
    } else if (key == VK_RETURN) {
        readEntryText(box);
        if (gameMode == Game && entryMemo) {
            targetCell().setMemo(entryText);
        } else if (gameMode != Game && entryText[0] >= '1' && entryText[0] <= '9') {
            // A digit composed in Edit mode (on the keypad, say) is a clue, as the digit
            // keys make it; a given cell keeps its digit.
            if (!targetCell().isGiven())
                targetCell().setGiven(static_cast<std::int16_t>(entryText[0] - '0'));
        } else if (entryText[0] >= '0' && entryText[0] <= '9') {
            // Only a digit is stored: an empty or pasted text leaves the cell as it is.
            targetCell().setValue(static_cast<std::int16_t>(entryText[0] - '0'));
        }
        ShowWindow(box, SW_HIDE);
    } else if (key == VK_ESCAPE) {
        ShowWindow(box, SW_HIDE);
    }
}

LRESULT CALLBACK entryBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN)
        onEntryKey(box, wParam, lParam);
    return CallWindowProcW(entryBoxOwnProc, box, message, wParam, lParam);
}

// The rectangle to repaint, taken before the press changes anything.
bool pressedCellRect(std::int32_t x, std::int32_t y, RECT& rect)
{
    const CellRect* cell = board->cellRect(x, y);
    if (cell == nullptr)
        return false;
    rect = {cell->left, cell->top, cell->right, cell->bottom};
    return true;
}

}  // namespace

HWND createEntryBox(HWND window)
{
    // A Unicode edit control, subclassed in the W form, so that its text stays whole.
    entryBoxHandle = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_NUMBER, 0, 0, 0, 0, window,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
    entryBoxOwnProc = reinterpret_cast<WNDPROC>(GetWindowLongW(entryBoxHandle, GWL_WNDPROC));
    SetWindowLongW(entryBoxHandle, GWL_WNDPROC, reinterpret_cast<LONG>(entryBoxProc));
    return entryBoxHandle;
}

void Board::showEntryBox(std::int32_t x, std::int32_t y)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return;
    if (gameMode == Game && puzzle.at(hit.row, hit.col).isGiven())
        return;
    HWND box = static_cast<HWND>(entryBox);
    entryText[0] = '\0';
    setScreenText(box, "");
    ShowWindow(box, SW_SHOW);
    entryMemo = gameMode == Game && hit.memoZone;
    const char* memo = puzzle.at(hit.row, hit.col).memo();
    if (entryMemo && memo[0] != '\0') {
        std::strncpy(entryText, memo, kEntryTextSize - 1);
        entryText[kEntryTextSize - 1] = '\0';
        setScreenText(box, entryText);
    }
    entryCol = hit.col;
    entryRow = hit.row;
    MoveWindow(box, kCellSize * hit.col + 26, boardTop + kCellSize * hit.row + 3,
               entryMemo ? 4 * FontSize_Memo : FontSize_Number - 5, FontSize_Number, TRUE);
    HFONT font = makeFont(fontFace, entryMemo ? FontSize_Memo : FontSize_Number, !entryMemo);
    SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(TRUE, 0));
    if (entryFont != nullptr)
        DeleteObject(entryFont);
    entryFont = font;
}

void onLeftClick(HWND window, std::int32_t x, std::int32_t y)
{
    boardTouched = 1;
    if (board == nullptr)
        return;
    RECT rect;
    bool onCell = pressedCellRect(x, y, rect);
    board->showEntryBox(x, y);
    InvalidateRect(window, onCell ? &rect : nullptr, TRUE);
}

void onRightClick(HWND window, std::int32_t x, std::int32_t y)
{
    boardTouched = 1;
    if (board == nullptr)
        return;
    RECT rect;
    bool onCell = pressedCellRect(x, y, rect);
    if (gameMode != Game) {
        clearCellAt(x, y);
    } else if (digitAt(x, y) != 0) {
        clearPlayerDigitAt(x, y);
    } else if (isChecked(IDM_HINT)) {
        std::int16_t set = board->candidatesAt(x, y);
        if (set > 0)
            board->writeHint(x, y, set);
    }
    InvalidateRect(window, onCell ? &rect : nullptr, TRUE);
}
