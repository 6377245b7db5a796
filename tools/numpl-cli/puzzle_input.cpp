#include "tools/numpl-cli/puzzle_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "game/puzzle_file.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

std::string inputError(const char* name, long lineNumber, const std::string& why)
{
    char head[64];
    std::snprintf(head, sizeof head, ":%ld: ", lineNumber);
    return std::string("numpl-cli: ") + name + head + why + "\n";
}

namespace {

// A carriage return counts as blank because files are opened in binary mode and keep it. An empty
// line is blank too, which lets callers test line[0] after this check.
bool isBlank(const std::string& line)
{
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

// Reads one puzzle line into the grid; on failure says why in `error`.
bool parsePuzzleLine(const std::string& line, Grid& grid, std::string& error)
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

// Accepts the lines that parsePuzzleLine would, without touching a grid, and leaves out blank
// lines and those starting with '#'. The two tests have to agree, as this one decides how the
// whole input is read.
bool isPuzzleLine(const std::string& line)
{
    if (isBlank(line) || line[0] == '#' || line.size() < 81)
        return false;
    for (int i = 0; i < 81; ++i)
        if ((line[i] < '0' || line[i] > '9') && line[i] != '.')
            return false;
    return true;
}

// One input being read, its bytes as they come. Until a puzzle line comes the input may
// be a puzzle file, which may open with any lines (a title, say): its bytes and lines are
// kept, and the lines taken as puzzle lines once one comes, or the bytes read as Load
// reads a file when none comes. So every input is read once, whatever it is: a file, a
// FIFO, a pipe, standard input.
struct PuzzleReader {
    const char* name;
    bool givensOnly;
    PuzzleSink& sink;
    Grid puzzle;
    bool started = false;      // the start of the text is checked
    bool refused = false;      // UTF-16: nothing more is read
    bool puzzleLines = false;  // a puzzle line came
    std::string bytes;         // of the input so far, while no puzzle line came
    std::vector<std::string> held;  // its lines
    std::string partial;       // a line not ended yet
    long lineNumber = 0;

    PuzzleReader(const char* input, bool givens, PuzzleSink& to) : name(input), givensOnly(givens), sink(to) {}
    void takeBytes(const char* data, std::size_t size);
    void finish();

    bool checkStart();
    void takeEndedLines();
    void takeInputLine(const std::string& line);
    // One line of puzzle lines.
    void takeLine(const std::string& line, long number)
    {
        std::string error;
        if (isBlank(line) || line[0] == '#')
            return;
        if (parsePuzzleLine(line, puzzle, error))
            take(puzzle.digits().text(), line, number);
        else
            sink.takeError(inputError(name, number, "not a puzzle: line " + error));
    }
    void take(const std::string& digits, const std::string& line, long number)
    {
        if (sink.takePuzzleLine)
            sink.takePuzzleLine(digits, line);
        else
            sink.takePuzzle(digits, number);
    }
    // Input without a puzzle line: a puzzle file when Load would find its nine digit rows.
    void takeFile();
};

// A UTF-8 byte order mark, as Notepad writes it, is skipped; UTF-16 is told as such, as
// none of its characters would read.
bool PuzzleReader::checkStart()
{
    started = true;
    const auto at = [this](std::size_t k) { return k < partial.size() ? static_cast<unsigned char>(partial[k]) : 256u; };
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        partial.erase(0, 3);
        bytes.erase(0, 3);
        return true;
    }
    const bool mark = (at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF);
    const bool zeroBeside = partial.size() >= 2 && (at(0) == 0) != (at(1) == 0);
    if (mark || zeroBeside) {
        refused = true;
        sink.takeError(std::string("numpl-cli: ") + name +
                       ": the text is UTF-16, which is not read; save it as UTF-8 or Shift-JIS\n");
        return false;
    }
    return true;
}

void PuzzleReader::takeBytes(const char* data, std::size_t size)
{
    if (refused)
        return;
    if (!puzzleLines)
        bytes.append(data, size);
    partial.append(data, size);
    if (!started && (partial.size() < 3 || !checkStart()))
        return;
    takeEndedLines();
}

void PuzzleReader::takeEndedLines()
{
    std::size_t at = 0;
    for (std::size_t end = partial.find('\n'); end != std::string::npos; end = partial.find('\n', at)) {
        takeInputLine(partial.substr(at, end - at));
        at = end + 1;
    }
    partial.erase(0, at);
}

void PuzzleReader::finish()
{
    if (refused || (!started && !checkStart()))
        return;
    takeEndedLines();
    if (!partial.empty())
        takeInputLine(partial);
    if (!puzzleLines)
        takeFile();
}

void PuzzleReader::takeInputLine(const std::string& line)
{
    ++lineNumber;
    if (!puzzleLines) {
        if (!isPuzzleLine(line)) {
            held.push_back(line);
            return;
        }
        puzzleLines = true;
        for (std::size_t k = 0; k < held.size(); ++k)
            takeLine(held[k], static_cast<long>(k) + 1);
        held.clear();
        bytes.clear();
        bytes.shrink_to_fit();
    }
    takeLine(line, lineNumber);
}

void PuzzleReader::takeFile()
{
    const std::unique_ptr<PuzzleFileData> data = std::make_unique<PuzzleFileData>();
    std::memset(data.get(), 0, sizeof *data);
    // In the pieces that fgets gives readPuzzleStream: to a line feed, at most the
    // reader's line size less one.
    for (std::size_t at = 0; at < bytes.size() && !data->complete();) {
        const std::size_t end = bytes.find('\n', at);
        const std::size_t stop =
            std::min(end == std::string::npos ? bytes.size() : end + 1, at + static_cast<std::size_t>(kFileLineSize - 1));
        data->takeLine(bytes.substr(at, stop - at).c_str());
        at = stop;
    }
    if (data->digitRows == 9) {
        applyDigitRows(*data, puzzle);
        for (int i = 0; i < 81 && givensOnly; ++i)
            if (data->digits[i / 9][i % 9] < 0)
                puzzle[i].setGiven(0);
        const std::string digits = puzzle.digits().text();
        take(digits, digits, 0);
    } else if (data->digitRows > 0) {
        sink.takeError(inputError(name, lineNumber,
                                  "not a puzzle: the file ends after " + std::to_string(data->digitRows) +
                                      " digit rows, a puzzle file needs 9"));
    } else {
        for (std::size_t k = 0; k < held.size(); ++k)
            takeLine(held[k], static_cast<long>(k) + 1);
    }
}

}  // namespace

void readPuzzleText(const std::string& text, const char* name, bool givensOnly, PuzzleSink& sink)
{
    PuzzleReader reader(name, givensOnly, sink);
    reader.takeBytes(text.data(), text.size());
    reader.finish();
}

bool readPuzzleInputs(const std::vector<std::string>& names, bool givensOnly, PuzzleSink& sink,
                      const std::function<void(const char* name)>& startInput)
{
    // The names told stay those of `names`, which the caller keeps.
    const std::vector<std::string> standardInput{"-"};
    const std::vector<std::string>& inputs = names.empty() ? standardInput : names;
    std::vector<char> buffer(1 << 16);
    bool good = true;
    for (const std::string& input : inputs) {
        const bool named = input != "-";
        const char* name = named ? input.c_str() : "<stdin>";
        startInput(name);
        // Told through the sink, so that it comes in its place among the results.
        const int fd = named ? openToRead(input) : standardInputFd();
        if (fd < 0) {
            sink.takeError(std::string("numpl-cli: cannot open ") + name + ": " + std::strerror(errno) + "\n");
            good = false;
            continue;
        }
        PuzzleReader reader(name, givensOnly, sink);
        long got = 0;
        while ((got = readSome(fd, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
            reader.takeBytes(buffer.data(), static_cast<std::size_t>(got));
        const int error = errno;
        if (named)
            closeFd(fd);
        if (got < 0) {
            // A folder, a closed standard input: no input is none.
            sink.takeError(std::string("numpl-cli: cannot read ") + name + ": " + std::strerror(error) + "\n");
            good = false;
            continue;
        }
        reader.finish();
    }
    return good;
}
