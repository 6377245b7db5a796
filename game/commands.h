// The commands of the menu and the toolbar, above the board and the file commands.
#pragma once

#include <cstdint>

#include "game/game_view.h"

// A command id from a menu item or a toolbar button; other ids do nothing.
void onCommand(WindowHandle window, int id, std::uint8_t& touched);
