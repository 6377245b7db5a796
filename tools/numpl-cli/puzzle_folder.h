// Puzzle files of the game written into a folder, named as the Save dialog proposes.
#pragma once

#include <cstdint>
#include <string>

#include "model/grid.h"

// A folder being filled, and for each Level the number its next name starts looking at:
// the names before are taken, so a run of N files looks at each name once, not N times.
struct PuzzleFolder {
    std::string folder;
    std::int32_t nextNumber[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// Writes the puzzle's file into the folder under the first free name of its Level. The
// file is created only where none is, so no file is ever replaced. False on failure,
// said on standard error; a file begun is removed.
bool writePuzzleFile(PuzzleFolder& files, const Grid& puzzle, int level, std::string& path);
