// The entry box over a cell, its keys, and the presses on the board.
#pragma once

#include <cstdint>

#include "ui/window_state.h"

// The box, a child of the main window; it keeps the record for its keys.
void createEntryBox(WindowState& state);
void onLeftClick(WindowState& state, std::int32_t x, std::int32_t y);
void onRightClick(WindowState& state, std::int32_t x, std::int32_t y);
