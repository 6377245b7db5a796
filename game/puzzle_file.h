// Puzzle files: nine digit rows and nine memo rows of comma-separated fields, plain
// ASCII with CR LF line ends. The reader is lenient, the writer exact.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/cell.h"
#include "model/grid.h"

// The reader takes a line in pieces of at most this many characters.
constexpr int kFileLineSize = 1024;

// What a file holds, read in full before anything touches the board.
struct PuzzleFileData {
    std::int16_t digits[9][9];  // v >= 0: a given (0 empty); v < 0: the player's digit -v
    std::int32_t digitRows;     // 9 when the file is usable
    char memo[9][9][kMemoMaxChars + 1];
    bool memoFound[9][9];  // false: the memo of that cell stays as it is
    std::int32_t memoRows;

    // One line, or one piece of a long line: digit rows first, then memo rows.
    void takeLine(const char* line);
    bool complete() const { return memoRows == 9; }
};

// A line read as a digit row: its nine values when it is one.
struct DigitRow {
    bool found;  // false: the line is no digit row
    std::int16_t values[9];
};
DigitRow parsePuzzleRow(const char* line);

// A line read as a memo row: the memo of each field that a comma closed.
struct MemoRow {
    bool found;  // false: the line is no memo row
    bool closed[9];
    char texts[9][kMemoMaxChars + 1];

    // The memo found for the column, or nullptr when its field was not closed.
    const char* text(int col) const { return closed[col] ? texts[col] : nullptr; }
};
MemoRow parseMemoRow(const char* line);

// Reads from the current position to the end of the stream, or to the ninth memo row.
// False on a read error.
bool readPuzzleStream(std::FILE* file, PuzzleFileData& data);
// The file's exact bytes for a grid.
std::string puzzleFileText(const Grid& grid);
// The name of the number-th file for a puzzle of this Level, as the Save dialog proposes
// it with number 1: L05-01.csv, L05-02.csv, ... The number takes a third digit past 99.
std::string puzzleFileName(std::int32_t level, std::int32_t number);

// The file's digits into the grid, then its memos (kept apart: startGame runs between).
void applyDigitRows(const PuzzleFileData& data, Grid& grid);
void applyMemoRows(const PuzzleFileData& data, Grid& grid);
