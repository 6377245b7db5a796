#include "tools/numpl-cli/puzzle_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "game/puzzle_file.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

std::string gridDigits(const Grid& grid)
{
    std::string text(81, '0');
    for (int i = 0; i < 81; ++i)
        text[i] = static_cast<char>('0' + grid[i].digit());
    return text;
}

std::string inputError(const char* name, long lineNumber, const std::string& why)
{
    char head[64];
    std::snprintf(head, sizeof head, ":%ld: ", lineNumber);
    return std::string("numpl-cli: ") + name + head + why + "\n";
}

namespace {

bool isBlank(const std::string& line)
{
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

// Reads one puzzle line into the grid; on failure says why in `error`.
bool parsePuzzleLine(const std::string& line, const Grid& grid, std::string& error)
{
    if (line.size() < 81) {
        error = "has " + std::to_string(line.size()) + " characters, a puzzle needs 81";
        return false;
    }
    for (int i = 0; i < 81; ++i) {
        const char c = line[i];
        if (c >= '1' && c <= '9') {
            grid[i].setGiven(static_cast<std::int16_t>(c - '0'));
        } else if (c == '0' || c == '.') {
            grid[i].setGiven(0);
        } else {
            error = "character " + std::to_string(i + 1) + " is neither a digit nor '.'";
            return false;
        }
    }
    return true;
}

bool isPuzzleLine(const std::string& line)
{
    if (isBlank(line) || line[0] == '#' || line.size() < 81)
        return false;
    for (int i = 0; i < 81; ++i)
        if ((line[i] < '0' || line[i] > '9') && line[i] != '.')
            return false;
    return true;
}

// Standard input read as Load reads a file: in pieces of at most the reader's line size
// less one, as fgets gives them.
void readPuzzleLines(const std::vector<std::string>& lines, PuzzleFileData& data)
{
    std::memset(&data, 0, sizeof data);
    for (const std::string& line : lines) {
        for (std::size_t at = 0; at < line.size() && !data.complete(); at += kFileLineSize - 1)
            data.takeLine(line.substr(at, kFileLineSize - 1).c_str());
        if (data.complete())
            return;
    }
}

// The input being read and where its puzzles go.
struct PuzzleReader {
    const char* name;
    bool named;
    bool givensOnly;
    PuzzleSink& sink;
    OwnedGrid puzzle;

    // One line of puzzle lines.
    void takeLine(const std::string& line, long lineNumber)
    {
        std::string error;
        if (isBlank(line) || line[0] == '#')
            return;
        if (parsePuzzleLine(line, puzzle.grid, error))
            take(gridDigits(puzzle.grid), line, lineNumber);
        else
            sink.takeError(inputError(name, lineNumber, "not a puzzle: line " + error));
    }
    void take(const std::string& digits, const std::string& line, long lineNumber)
    {
        if (sink.takePuzzleLine)
            sink.takePuzzleLine(digits, line);
        else
            sink.takePuzzle(digits, lineNumber);
    }
    void takeLines(const std::vector<std::string>& lines)
    {
        for (std::size_t k = 0; k < lines.size(); ++k)
            takeLine(lines[k], static_cast<long>(k) + 1);
    }
    // Input without a puzzle line: a puzzle file when Load would find its nine digit rows.
    void takeFile(const std::vector<std::string>& lines, long lineCount);
};

void PuzzleReader::takeFile(const std::vector<std::string>& lines, long lineCount)
{
    const std::unique_ptr<PuzzleFileData> data = std::make_unique<PuzzleFileData>();
    bool read = false;
    if (named) {
        std::FILE* stream = openFile(name, "rb");
        read = stream != nullptr && readPuzzleStream(stream, *data);
        if (stream != nullptr)
            std::fclose(stream);
    } else {
        readPuzzleLines(lines, *data);
        read = true;
    }
    if (read && data->digitRows == 9) {
        applyDigitRows(*data, puzzle.grid);
        for (int i = 0; i < 81 && givensOnly; ++i)
            if (data->digits[i / 9][i % 9] < 0)
                puzzle.grid[i].setGiven(0);
        const std::string digits = gridDigits(puzzle.grid);
        take(digits, digits, 0);
    } else if (read && data->digitRows > 0) {
        sink.takeError(inputError(name, lineCount,
                                  "not a puzzle: the file ends after " + std::to_string(data->digitRows) +
                                      " digit rows, a puzzle file needs 9"));
    } else {
        takeLines(lines);
    }
}

}  // namespace

void readPuzzles(std::istream& in, const char* name, bool named, bool givensOnly, PuzzleSink& sink)
{
    PuzzleReader reader{name, named, givensOnly, sink, OwnedGrid()};
    // Until a puzzle line comes the input may be a puzzle file, which may open with any
    // lines (a title, say): they are kept, and taken as puzzle lines once one comes.
    std::vector<std::string> held;
    bool puzzleLines = false;
    std::string line;
    long lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!puzzleLines) {
            if (!isPuzzleLine(line)) {
                held.push_back(line);
                continue;
            }
            puzzleLines = true;
            reader.takeLines(held);
            held.clear();
        }
        reader.takeLine(line, lineNumber);
    }
    if (!puzzleLines)
        reader.takeFile(held, lineNumber);
}

bool readPuzzleInputs(const std::vector<std::string>& names, bool givensOnly, PuzzleSink& sink,
                      const std::function<void(const char* name)>& startInput)
{
    // The names told stay those of `names`, which the caller keeps.
    const std::vector<std::string> standardInput{"-"};
    const std::vector<std::string>& inputs = names.empty() ? standardInput : names;
    bool opened = true;
    for (const std::string& input : inputs) {
        const bool named = input != "-";
        const char* name = named ? input.c_str() : "<stdin>";
        startInput(name);
        if (!named) {
            readPuzzles(std::cin, name, false, givensOnly, sink);
            continue;
        }
        std::ifstream file;
        openInput(file, input);
        if (!file) {
            printText(stderr, "numpl-cli: cannot open %s: %s\n", name, std::strerror(errno));
            opened = false;
            continue;
        }
        readPuzzles(file, name, true, givensOnly, sink);
    }
    return opened;
}
