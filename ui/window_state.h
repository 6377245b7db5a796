// The window layer's state: one record, made before the main window and handed to it at
// its creation, which keeps it as its user data. Every handler and every service of the
// window layer is given it or finds it from the main window.
#pragma once

#include <windows.h>

#include <string>

#include "game/cell_entry.h"
#include "game/game_state.h"
#include "game/settings.h"
#include "ui/board_geometry.h"

constexpr int kEntryTextSize = 20;

// The edit box over a cell, subclassed for its keys.
struct EntryBox {
    HWND handle = nullptr;
    WNDPROC ownProc = nullptr;        // the edit control's procedure, called for every message
    HFONT font = nullptr;             // the box's font, made for the cell it last opened over
    EntryTarget target = {0, 0, Zone::Value};
    char text[kEntryTextSize] = "";   // the box text as the last key found it
};

// The paths of the file dialogs.
struct DialogPaths {
    FilePath open;  // the last chosen file, for the whole run
};

struct WindowState {
    HINSTANCE instance = nullptr;
    HWND window = nullptr;  // the main window, from its creation on
    HWND statusBar = nullptr;
    HWND toolBar = nullptr;
    EntryBox entry;
    DialogPaths paths;
    HICON dialogIcon = nullptr;           // of the dialog that is open; released when it closes
    HCURSOR cursorBeforeWait = nullptr;   // brought back when long work ends
    BoardGeometry geometry;               // the screen's DPI and the board's top
    GameState game;
    FilePath startFile;  // named on the command line, loaded once the window is shown
};

// The record that a window of this layer keeps (the main window from its creation, the
// entry box from its subclassing); nullptr for any other window, and once it is gone.
inline WindowState* windowStateOf(HWND window)
{
    return window != nullptr ? reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}
