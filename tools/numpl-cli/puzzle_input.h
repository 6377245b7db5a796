// Puzzles read from text as rate reads them: lines of 81 characters, one puzzle a line;
// or, in input without such a line, a puzzle file of the game as Load reads it.
#pragma once

#include <functional>
#include <string>
#include <vector>


// Where the puzzles read go, in the order of the input: each puzzle's 81 digits ('0' for
// an empty cell) with its line (0 for a puzzle file), or for a line that is no puzzle its
// message, ready to be told.
struct PuzzleSink {
    std::function<void(const std::string& digits, long lineNumber)> takePuzzle;
    std::function<void(const std::string& message)> takeError;
    // When set, takes each puzzle instead of takePuzzle, with the line it was read from as
    // it is (without its line end), or, for a puzzle file, its digits.
    std::function<void(const std::string& digits, const std::string& line)> takePuzzleLine;
};

// Reads the puzzles of one input's bytes, named `name` in messages: puzzle lines, or a
// puzzle file when no line is one. A UTF-8 byte order mark is skipped, UTF-16 refused.
// With givensOnly, a game in progress gives its givens; else the player's digits count as
// digits too.
void readPuzzleText(const std::string& text, const char* name, bool givensOnly, PuzzleSink& sink);
// Reads each input in turn, files and "-" for standard input (which none means), each
// once, its bytes as they come, and tells `startInput` the name of each before its puzzles
// (a string of `names`, or "<stdin>"). An input that cannot be opened or read is told
// through sink.takeError, in its place, and left out; false then.
bool readPuzzleInputs(const std::vector<std::string>& names, bool givensOnly, PuzzleSink& sink,
                      const std::function<void(const char* name)>& startInput);

// The message for a line of the input: "numpl-cli: NAME:LINE: WHY".
std::string inputError(const char* name, long lineNumber, const std::string& why);
