// Puzzles read from text as rate reads them: lines of 81 characters, one puzzle a line;
// or, in input without such a line, a puzzle file of the game as Load reads it.
#pragma once

#include <functional>
#include <istream>
#include <string>

#include "model/grid.h"

// Where the puzzles read go, in the order of the input: each puzzle's 81 digits ('0' for
// an empty cell) with its line (0 for a puzzle file), or for a line that is no puzzle its
// message, ready to be told.
struct PuzzleSink {
    std::function<void(const std::string& digits, long lineNumber)> takePuzzle;
    std::function<void(const std::string& message)> takeError;
};

// Reads the stream to its end. A named input (not standard input) is read again from
// `name` when it turns out to be a puzzle file. With givensOnly, a game in progress gives
// its givens; else the player's digits count as digits too.
void readPuzzles(std::istream& in, const char* name, bool named, bool givensOnly, PuzzleSink& sink);

// The grid's digits, '0' for an empty cell.
std::string gridDigits(const Grid& grid);
// The message for a line of the input: "numpl-cli: NAME:LINE: WHY".
std::string inputError(const char* name, long lineNumber, const std::string& why);
