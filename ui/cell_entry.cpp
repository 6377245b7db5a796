#include "ui/cell_entry.h"

#include <cstring>

#include "game/board.h"
#include "game/game_view.h"
#include "ui/board_paint.h"
#include "ui/screen_text.h"

namespace {

constexpr int kEntryReadSize = 10;  // at most 9 characters and the NUL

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

void onEntryKey(WindowState& state, WPARAM key, LPARAM keyData)
{
    GameState& game = state.game;
    EntryBox& entry = state.entry;
    if (game.debugMode)
        printStatus(state.window, 2, "Key:[%02X,%02X]", static_cast<unsigned>(key), static_cast<unsigned>(keyData));
    if (game.board == nullptr)
        return;
    const EntryKey entryKey = entryKeyOf(key);
    // In a memo a digit key stores the text before the key: its character reaches the box
    // only after this message.
    if (entryKey.kind == EntryKey::Digit || entryKey.kind == EntryKey::Return)
        readScreenText(entry.handle, entry.text, kEntryReadSize);
    if (typeEntryKey(*game.board, game.gameMode, entry.target, entryKey, entry.text))
        ShowWindow(entry.handle, SW_HIDE);
}

LRESULT CALLBACK entryBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The record that createEntryBox gave the box before it put this procedure in place.
    WindowState& state = *windowStateOf(box);
    if (message == WM_KEYDOWN)
        onEntryKey(state, wParam, lParam);
    return CallWindowProcW(state.entry.ownProc, box, message, wParam, lParam);
}

void showEntryBox(WindowState& state, std::int32_t x, std::int32_t y)
{
    const GameState& game = state.game;
    const Settings& settings = game.settings;
    EntryBox& entry = state.entry;
    CellHit hit = state.geometry.hitTest(x, y);
    if (!hit.hit)
        return;
    const EntryOpening opening =
        openEntry(*game.board, game.gameMode, hit.row, hit.col, hit.memoZone ? Zone::Memo : Zone::Value);
    if (!opening.opens)
        return;
    entry.text[0] = '\0';
    setScreenText(entry.handle, "");
    ShowWindow(entry.handle, SW_SHOW);
    entry.target = opening.target;
    const bool entryMemo = entry.target.zone == Zone::Memo;
    if (opening.text[0] != '\0') {
        std::strncpy(entry.text, opening.text, kEntryTextSize - 1);
        entry.text[kEntryTextSize - 1] = '\0';
        setScreenText(entry.handle, entry.text);
    }
    // The box lies where the cell's memo is drawn.
    const CellRect where = state.geometry.memoTextRect(hit.row, hit.col);
    const BoardGeometry& geometry = state.geometry;
    MoveWindow(entry.handle, where.left, where.top,
               geometry.scaled(entryMemo ? 4 * settings.memoFontSize : settings.numberFontSize - 5),
               geometry.scaled(settings.numberFontSize), TRUE);
    HFONT font = makeFont(geometry, settings.fontFace, entryMemo ? settings.memoFontSize : settings.numberFontSize,
                          !entryMemo);
    SendMessageA(entry.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(TRUE, 0));
    if (entry.font != nullptr)
        DeleteObject(entry.font);
    entry.font = font;
}

// The cell's rectangle to repaint, taken before the press changes anything; the whole
// client area for a press on no cell.
void repaintPressed(HWND window, const std::optional<CellRect>& cell)
{
    if (!cell) {
        InvalidateRect(window, nullptr, TRUE);
        return;
    }
    RECT rect = {cell->left, cell->top, cell->right, cell->bottom};
    InvalidateRect(window, &rect, TRUE);
}

}  // namespace

void createEntryBox(WindowState& state)
{
    // A Unicode edit control, subclassed in the W form, so that its text stays whole.
    EntryBox& entry = state.entry;
    entry.handle = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_NUMBER, 0, 0, 0, 0, state.window,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    entry.ownProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(entry.handle, GWLP_WNDPROC));
    SetWindowLongPtrW(entry.handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    SetWindowLongPtrW(entry.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entryBoxProc));
}

void onLeftClick(WindowState& state, std::int32_t x, std::int32_t y)
{
    state.game.boardTouched = 1;
    if (state.game.board == nullptr)
        return;
    const std::optional<CellRect> cell = state.geometry.cellRectUnder(x, y);
    showEntryBox(state, x, y);
    repaintPressed(state.window, cell);
}

void onRightClick(WindowState& state, std::int32_t x, std::int32_t y)
{
    GameState& game = state.game;
    game.boardTouched = 1;
    if (game.board == nullptr)
        return;
    const std::optional<CellRect> cell = state.geometry.cellRectUnder(x, y);
    CellHit hit = state.geometry.hitTest(x, y);
    if (hit.hit)
        rightPress(*game.board, game.gameMode, game.hintSwitch, hit.row, hit.col);
    repaintPressed(state.window, cell);
}
