// The commands of the menu and the toolbar, above the board and the file commands.
#pragma once

#include "game/game_state.h"

// A command id from a menu item or a toolbar button; other ids do nothing.
void onCommand(GameState& game, int id);
