// The Load and Save commands of the File menu.
#pragma once

#include <cstdint>
#include <string>

#include "game/file_path.h"
#include "game/game_state.h"
#include "model/grid.h"

enum class LoadResult : std::uint8_t {
    Started,     // nine digit rows, and startGame accepted them
    Refused,     // nine digit rows, and startGame refused them
    Overtaken,   // refused, and another start or a Clear came in under the notice
    CannotOpen,  // nothing read, nothing changed
    BadFormat,   // fewer than nine digit rows, nothing changed
};

// Reads the file into the board's puzzle grid and starts the game with it.
LoadResult loadPuzzleFile(GameState& game, const FilePath& path);
// Writes the bytes to a new file of a name of its own beside path, then puts it in place
// of path, so that a failed save leaves the old file as it was and no other file behind.
// False when anything failed.
bool writeFileReplacing(const FilePath& path, const std::string& bytes);
void savePuzzleFile(GameState& game, const Grid& grid);

// Loads a file chosen by the user, as the Load command does once the file dialog has
// given the path: notices for files that cannot be used, the file name in status pane 1.
void openPuzzleFile(GameState& game, const FilePath& path);

// File menu commands Load and Save.
void onLoadCommand(GameState& game);
void onSaveCommand(GameState& game);
