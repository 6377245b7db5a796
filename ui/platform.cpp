// The platform half of the settings file and of the services the game control calls.
#include <windows.h>
#include <commctrl.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "game/game_view.h"
#include "game/settings.h"
#include "ui/screen_text.h"
#include "ui/window_state.h"

namespace {

// Carries out requests made with an opaque window handle by turning the handle back into the
// window's WindowState and acting on the controls recorded there. Status text, check marks, the
// entry box and the wait cursor all take this route and do nothing when no record is found; a
// message box still opens then, under a default title. Repainting and closing need only the handle
// itself.
WindowState* stateOf(WindowHandle window)
{
    return windowStateOf(static_cast<HWND>(window));
}

// The menu item's whole state is replaced.
void setMenuState(HWND window, int id, UINT state)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STATE;
    item.fState = state;
    SetMenuItemInfoA(GetMenu(window), id, FALSE, &item);
}

// Sets and clears the named bits of a toolbar button's state, keeping the others.
void changeButtonState(HWND toolBar, int id, LRESULT set, LRESULT clear)
{
    // TB_GETSTATE gives -1 for an id the toolbar lacks; used as a state, it would have every bit
    // set.
    const LRESULT state = SendMessageA(toolBar, TB_GETSTATE, id, 0);
    if (state == -1)
        return;
    // Clearing comes last, so it wins over setting. With state 4 (enabled), setting 3 gives 7, and
    // clearing 3 from 7 gives 4 again.
    SendMessageA(toolBar, TB_SETSTATE, id, MAKELPARAM((state | set) & ~clear, 0));
}

}  // namespace

std::intptr_t printStatus(WindowHandle window, std::int32_t pane, const char* format, ...)
{
    const WindowState* state = stateOf(window);
    if (state == nullptr)
        return 0;
    // wvsprintfA writes at most 1024 bytes, terminating zero included, so this size must not
    // shrink.
    char text[1024];
    va_list args;
    va_start(args, format);
    wvsprintfA(text, format, args);
    va_end(args);
    const std::wstring shown = toScreen(text);
    return SendMessageW(state->statusBar, SB_SETTEXTW, static_cast<WPARAM>(pane),
                        reinterpret_cast<LPARAM>(shown.c_str()));
}

void printStatusText(WindowHandle window, std::int32_t pane, const std::wstring& text)
{
    const WindowState* state = stateOf(window);
    if (state == nullptr)
        return;
    SendMessageW(state->statusBar, SB_SETTEXTW, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text.c_str()));
}

void setChecked(WindowHandle window, int id, bool on)
{
    const WindowState* state = stateOf(window);
    if (state == nullptr)
        return;
    // Either value replaces the whole state, so a greyed item also becomes enabled.
    setMenuState(state->window, id, on ? MFS_CHECKED : MFS_UNCHECKED);
    const LRESULT bits = TBSTATE_CHECKED | TBSTATE_PRESSED;
    changeButtonState(state->toolBar, id, on ? bits : 0, on ? 0 : bits);
}

int showMessage(WindowHandle window, const char* text, unsigned type)
{
    const WindowState* state = stateOf(window);
    return showBox(text, state != nullptr ? state->game.settings.title : kTitle, type);
}

void hideEntryBox(WindowHandle window)
{
    if (const WindowState* state = stateOf(window))
        ShowWindow(state->entry.handle, SW_HIDE);
}

void showWaitCursor(WindowHandle window, bool on)
{
    WindowState* state = stateOf(window);
    if (state == nullptr)
        return;
    // Calls must alternate: a second "on" would save the wait cursor itself, and the next "off"
    // would bring that back.
    if (on)
        state->cursorBeforeWait = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    else
        SetCursor(state->cursorBeforeWait);
}

void invalidateBoard(WindowHandle window)
{
    // A null window would stand for every window of the screen.
    if (window != nullptr)
        InvalidateRect(static_cast<HWND>(window), nullptr, TRUE);
}

void requestClose(WindowHandle window)
{
    // Sent, not posted: the close is handled before this returns, so the window may be gone by
    // then.
    SendMessageA(static_cast<HWND>(window), WM_CLOSE, 0, 0);
}
