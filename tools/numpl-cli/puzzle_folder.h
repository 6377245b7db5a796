// Puzzle files of the game written into a folder, named as the Save dialog proposes.
#pragma once

#include <string>

#include "model/grid.h"

// Writes the puzzle's file into the folder under the first free name of its Level. The
// file is created only where none is, so no file is ever replaced. False on failure,
// said on standard error; a file begun is removed.
bool writePuzzleFile(const std::string& folder, const Grid& puzzle, int level, std::string& path);
