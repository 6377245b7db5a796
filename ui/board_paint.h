// Painting the board into the main window's client area, and the solved check.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ui/window_state.h"

// A font of the settings' face. The height is that of the 96-DPI layout, as numpl.ini
// gives it; the font is made at the screen's DPI.
HFONT makeFont(const BoardGeometry& geometry, const char* face, std::int32_t height, bool bold);
void onPaint(WindowState& state);
