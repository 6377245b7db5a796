// The platform half of the settings file and of the services the game control calls.
#include <windows.h>

#include "game/board.h"
#include "game/game_view.h"
#include "game/settings.h"
#include "ui/main_window.h"

std::uint32_t readProfileText(const char* path, const char* section, const char* key, const char* defaultText,
                              char* buffer, std::uint32_t size)
{
    return GetPrivateProfileStringA(section, key, defaultText, buffer, size, path);
}

bool writeProfileText(const char* path, const char* section, const char* key, const char* value)
{
    return WritePrivateProfileStringA(section, key, value, path) != FALSE;
}

int showMessage(const char* text, unsigned type)
{
    return MessageBoxA(nullptr, text, windowTitle, type);
}

void hideEntryBox()
{
    ShowWindow(entryBoxHandle, SW_HIDE);
}

void showWaitCursor(bool on)
{
    static HCURSOR previous = nullptr;
    if (on)
        previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    else
        SetCursor(previous);
}

void invalidateBoard(WindowHandle window)
{
    InvalidateRect(static_cast<HWND>(window), nullptr, TRUE);
}

void requestClose(WindowHandle window)
{
    SendMessageA(static_cast<HWND>(window), WM_CLOSE, 0, 0);
}
