// The entry box over a cell, its keys, and the right press that erases or hints.
#include <windows.h>

#include <cstring>

#include "game/board.h"
#include "game/cell_entry.h"
#include "game/game_view.h"
#include "game/settings.h"
#include "ui/board_geometry.h"
#include "ui/dpi.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"

HWND entryBoxHandle = nullptr;

namespace {

constexpr int kEntryTextSize = 20;
constexpr int kEntryReadSize = 10;  // at most 9 characters and the NUL

WNDPROC entryBoxOwnProc = nullptr;
HFONT entryFont = nullptr;
EntryTarget entryTarget = {0, 0, Zone::Value};
char entryText[kEntryTextSize] = "";

void readEntryText(HWND box)
{
    readScreenText(box, entryText, kEntryReadSize);
}

// The keys 1 to 9 of the main keyboard are digit keys, those of the keypad are not.
EntryKey entryKeyOf(WPARAM key)
{
    if (key >= 0x31 && key <= 0x39)
        return {EntryKey::Digit, static_cast<std::int16_t>(key - 0x30)};
    if (key == VK_RETURN)
        return {EntryKey::Return, 0};
    if (key == VK_ESCAPE)
        return {EntryKey::Escape, 0};
    return {EntryKey::Other, 0};
}

void onEntryKey(HWND box, GameState& game, WPARAM key, LPARAM keyData)
{
    if (game.debugMode)
        printStatus(2, "Key:[%02X,%02X]", static_cast<unsigned>(key), static_cast<unsigned>(keyData));
    if (game.board == nullptr)
        return;
    const EntryKey entryKey = entryKeyOf(key);
    // In a memo a digit key stores the text before the key: its character reaches the box
    // only after this message.
    if (entryKey.kind == EntryKey::Digit || entryKey.kind == EntryKey::Return)
        readEntryText(box);
    if (typeEntryKey(*game.board, game.gameMode, entryTarget, entryKey, entryText))
        ShowWindow(box, SW_HIDE);
}

// The game that createEntryBox gave the box.
GameState& gameOfBox(HWND box)
{
    return *reinterpret_cast<GameState*>(GetWindowLongW(box, GWL_USERDATA));
}

LRESULT CALLBACK entryBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN)
        onEntryKey(box, gameOfBox(box), wParam, lParam);
    return CallWindowProcW(entryBoxOwnProc, box, message, wParam, lParam);
}

// The rectangle to repaint, taken before the press changes anything.
bool pressedCellRect(std::int32_t x, std::int32_t y, RECT& rect)
{
    const CellRect* cell = cellRect(x, y);
    if (cell == nullptr)
        return false;
    rect = {cell->left, cell->top, cell->right, cell->bottom};
    return true;
}

void showEntryBox(const GameState& game, std::int32_t x, std::int32_t y)
{
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return;
    const EntryOpening opening =
        openEntry(*game.board, game.gameMode, hit.row, hit.col, hit.memoZone ? Zone::Memo : Zone::Value);
    if (!opening.opens)
        return;
    HWND box = entryBoxHandle;
    entryText[0] = '\0';
    setScreenText(box, "");
    ShowWindow(box, SW_SHOW);
    entryTarget = opening.target;
    const bool entryMemo = entryTarget.zone == Zone::Memo;
    if (opening.text[0] != '\0') {
        std::strncpy(entryText, opening.text, kEntryTextSize - 1);
        entryText[kEntryTextSize - 1] = '\0';
        setScreenText(box, entryText);
    }
    // The box lies where the cell's memo is drawn.
    const CellRect where = memoTextRect(hit.row, hit.col);
    MoveWindow(box, where.left, where.top, scaled(entryMemo ? 4 * FontSize_Memo : FontSize_Number - 5),
               scaled(FontSize_Number), TRUE);
    HFONT font = makeFont(fontFace, entryMemo ? FontSize_Memo : FontSize_Number, !entryMemo);
    SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(TRUE, 0));
    if (entryFont != nullptr)
        DeleteObject(entryFont);
    entryFont = font;
}

}  // namespace

void createEntryBox(HWND window, GameState& game)
{
    // A Unicode edit control, subclassed in the W form, so that its text stays whole.
    entryBoxHandle = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_NUMBER, 0, 0, 0, 0, window,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
    entryBoxOwnProc = reinterpret_cast<WNDPROC>(GetWindowLongW(entryBoxHandle, GWL_WNDPROC));
    SetWindowLongW(entryBoxHandle, GWL_USERDATA, reinterpret_cast<LONG>(&game));
    SetWindowLongW(entryBoxHandle, GWL_WNDPROC, reinterpret_cast<LONG>(entryBoxProc));
}

void onLeftClick(HWND window, GameState& game, std::int32_t x, std::int32_t y)
{
    game.boardTouched = 1;
    if (game.board == nullptr)
        return;
    RECT rect;
    bool onCell = pressedCellRect(x, y, rect);
    showEntryBox(game, x, y);
    InvalidateRect(window, onCell ? &rect : nullptr, TRUE);
}

void onRightClick(HWND window, GameState& game, std::int32_t x, std::int32_t y)
{
    game.boardTouched = 1;
    if (game.board == nullptr)
        return;
    RECT rect;
    bool onCell = pressedCellRect(x, y, rect);
    CellHit hit = hitTest(x, y);
    if (hit.hit)
        rightPress(*game.board, game.gameMode, hit.row, hit.col);
    InvalidateRect(window, onCell ? &rect : nullptr, TRUE);
}
