// The platform half of the settings file and of the services the game control calls.
#include <windows.h>

#include <cstdio>

#include "game/game_view.h"
#include "game/settings.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"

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
    return showBox(text, windowTitle, type);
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

bool makeTemporaryFile(const char* folder, char* name, std::size_t size)
{
    char made[MAX_PATH];
    if (GetTempFileNameA(folder[0] != '\0' ? folder : ".", "npl", 0, made) == 0)
        return false;
    if (std::snprintf(name, size, "%s", made) >= static_cast<int>(size)) {
        DeleteFileA(made);
        return false;
    }
    return true;
}

bool replaceFile(const char* from, const char* to)
{
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
