// Window-layer values and operations shared by the files of ui/.
#pragma once

#include <windows.h>

#include <cstdint>

#include "game/game_state.h"

extern HWND mainWindowHandle;
extern HINSTANCE programInstance;
extern HWND statusBar;
extern HWND toolBar;
extern HWND entryBoxHandle;

void trackWindowRect();

// Board painting (board_paint.cpp). The height is that of the 96-DPI layout, as
// numpl.ini gives it; the font is made at the screen's DPI.
HFONT makeFont(const char* face, std::int32_t height, bool bold);
void onPaint(HWND window, GameState& game);

// Cell entry (cell_entry.cpp).
// The box keeps the game for its keys.
void createEntryBox(HWND window, GameState& game);
void onLeftClick(HWND window, GameState& game, std::int32_t x, std::int32_t y);
void onRightClick(HWND window, GameState& game, std::int32_t x, std::int32_t y);
