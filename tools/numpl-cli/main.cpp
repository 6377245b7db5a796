// numpl-cli: rates puzzles and makes new ones with the game's engine, one line each.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>
#ifdef NUMPL_CLI_THREADS
#include <atomic>
#include <thread>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "game/puzzle_file.h"
#include "game/shift_jis.h"
#include "generator/generator.h"
#include "generator/level_search.h"
#include "generator/random.h"
#include "model/cell.h"
#include "model/grid.h"
#include "solver/puzzle_start.h"

namespace {

const char kUsage[] = "usage: numpl-cli rate [FILE]\n"
                      "       numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
                      "                          [--level L] [--max-tries T] [--files DIR]\n"
                      "       numpl-cli --help\n"
                      "\n"
                      "rate      reads puzzles from FILE or standard input, one a line: 81 characters,\n"
                      "          '1' to '9' a digit, '0' or '.' an empty cell; blank lines and lines\n"
                      "          starting with '#' are skipped, characters after the 81st are ignored.\n"
                      "          Input without such a line is read as a puzzle file of the game, as\n"
                      "          Load reads it (nine digit rows, memo rows, other lines skipped).\n"
                      "          Prints for each: LEVEL SWEEP NUMS ANSCOUNT SOLUTION81\n"
                      "generate  makes N puzzles (default 1) as the game's New command does, R being the\n"
                      "          ReduceNumber setting (default 45); --debug lifts its limit of 44 as the\n"
                      "          game's debug mode does; --seed S seeds the random sources with S instead\n"
                      "          of the time. Prints for each: PUZZLE81 LEVEL ANSCOUNT\n"
                      "          --level L (1 to 10) keeps only the puzzles of Level L and makes N of\n"
                      "          them. When 100 puzzles in a row hold none of Level L or above, R goes up\n"
                      "          by one, past 44 as in debug mode, up to 66; standard error then tells\n"
                      "          the R of the puzzles kept. Levels 9 and 10 come from a search instead,\n"
                      "          which changes the hardest puzzles it has dug (R plays no part): givens\n"
                      "          moved while one solution stays, digits renamed, lines moved.\n"
                      "          --max-tries T stops after T puzzles made and rated, kept or not (default:\n"
                      "          no limit).\n"
                      "          --files DIR also writes each puzzle as a puzzle file of the game into the\n"
                      "          folder DIR, named as the Save dialog proposes for its Level with the first\n"
                      "          number that no file there has: L05-01.csv, L05-02.csv, ... L05-99.csv,\n"
                      "          L05-100.csv and on. No file is replaced. The file's path ends the line.\n"
                      "\n"
                      "Exit status: 0 on success, 2 on bad usage or when any input line is no puzzle.\n"
                      "generate also ends with 2 when --max-tries runs out, after printing the puzzles\n"
                      "found, and when a file cannot be written.\n";

constexpr int kExitUsage = 2;
// --level: how many puzzles in a row may fall short of the Level before the digging goes
// one deeper, and how deep it goes. A puzzle with one solution keeps at least 17 digits,
// so past 64 (66 with the draw of -2) no count digs deeper.
constexpr int kTriesBeforeDeeper = 100;
constexpr std::int32_t kDeepestReduce = 66;
#ifdef O_BINARY
constexpr int kBinaryFlag = O_BINARY;  // the writer's CR LF as they are
#else
constexpr int kBinaryFlag = 0;
#endif

std::string gridDigits(const Grid& grid)
{
    std::string text(81, '0');
    for (int i = 0; i < 81; ++i)
        text[i] = static_cast<char>('0' + grid[i].digit());
    return text;
}

// What a game start computes, and the rating of a refused start too; of several solutions,
// the first in the order of the Solver's search.
std::string ratingText(const Grid& puzzle)
{
    PuzzleStart start(puzzle);
    start.countSolutions(true);
    start.rate();
    std::string solution(81, '0');
    for (int i = 0; i < 81; ++i)
        solution[i] = static_cast<char>('0' + start.counted.solution[i]);
    return std::to_string(start.rating.level) + " " + std::to_string(start.rating.solvedSweep) + " " +
           std::to_string(start.rating.nums) + " " + std::to_string(start.counted.count) + " " + solution +
           "\n";
}

// One line of rate's input: the digits of a puzzle and, once rated, its line of output;
// or, for a line that is no puzzle, the message.
struct RateItem {
    std::string digits;
    std::string output;
    std::string error;
};

// Rates the puzzles of a batch, on several threads where the build has them, each
// puzzle on a grid of its own.
void rateBatch(std::vector<RateItem>& items)
{
    auto rateOne = [&items](std::size_t k) {
        if (!items[k].error.empty())
            return;
        OwnedGrid grid(items[k].digits.c_str());
        items[k].output = ratingText(grid.grid);
    };
#ifdef NUMPL_CLI_THREADS
    const unsigned cores = std::thread::hardware_concurrency();
    const std::size_t workers = std::min<std::size_t>(items.size(), cores == 0 ? 1 : (cores < 8 ? cores : 8));
    if (workers > 1) {
        std::atomic<std::size_t> next(0);
        std::vector<std::thread> threads;
        for (std::size_t w = 0; w < workers; ++w)
            threads.emplace_back([&] {
                for (std::size_t k = next++; k < items.size(); k = next++)
                    rateOne(k);
            });
        for (std::thread& t : threads)
            t.join();
        return;
    }
#endif
    for (std::size_t k = 0; k < items.size(); ++k)
        rateOne(k);
}

// Prints the batch in input order and empties it.
void printBatch(std::vector<RateItem>& items)
{
    rateBatch(items);
    for (const RateItem& item : items) {
        if (!item.error.empty()) {
            std::fputs(item.error.c_str(), stderr);
        } else {
            std::fputs(item.output.c_str(), stdout);
            std::fflush(stdout);
        }
    }
    items.clear();
}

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

// The lines of rate's input and the batch of puzzles being rated.
struct RateInput {
    // Puzzles are rated a batch at a time, so that a long input streams.
    static constexpr std::size_t kBatch = 64;

    const char* name;
    OwnedGrid puzzle;
    std::vector<RateItem> batch;
    bool bad = false;

    explicit RateInput(const char* fileName) : name(fileName) {}

    void takeDigits(const std::string& digits)
    {
        RateItem item;
        item.digits = digits;
        add(item);
    }
    void takeError(long lineNumber, const std::string& why)
    {
        char head[64];
        std::snprintf(head, sizeof head, ":%ld: ", lineNumber);
        RateItem item;
        item.error = std::string("numpl-cli: ") + name + head + why + "\n";
        bad = true;
        add(item);
    }
    // One line of puzzle lines.
    void takeLine(const std::string& line, long lineNumber)
    {
        std::string error;
        if (isBlank(line) || line[0] == '#')
            return;
        if (parsePuzzleLine(line, puzzle.grid, error))
            takeDigits(gridDigits(puzzle.grid));
        else
            takeError(lineNumber, "not a puzzle: line " + error);
    }
    void add(const RateItem& item)
    {
        batch.push_back(item);
        if (batch.size() == kBatch)
            printBatch(batch);
    }
};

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

int rateCommand(int argc, char** argv)
{
    if (argc > 3) {
        std::fprintf(stderr, "numpl-cli: rate takes at most one file\n%s", kUsage);
        return kExitUsage;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    const char* name = "<stdin>";
    const bool named = argc == 3 && std::strcmp(argv[2], "-") != 0;
    if (named) {
        name = argv[2];
        file.open(name, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "numpl-cli: cannot open %s: %s\n", name, std::strerror(errno));
            return kExitUsage;
        }
        in = &file;
    }
    RateInput input(name);
    // Until a puzzle line comes the input may be a puzzle file, which may open with any
    // lines (a title, say): they are kept, and taken as puzzle lines once one comes.
    std::vector<std::string> held;
    bool puzzleLines = false;
    std::string line;
    long lineNumber = 0;
    while (std::getline(*in, line)) {
        ++lineNumber;
        if (!puzzleLines) {
            if (!isPuzzleLine(line)) {
                held.push_back(line);
                continue;
            }
            puzzleLines = true;
            for (std::size_t k = 0; k < held.size(); ++k)
                input.takeLine(held[k], static_cast<long>(k) + 1);
            held.clear();
        }
        input.takeLine(line, lineNumber);
    }
    if (!puzzleLines) {
        // No puzzle line at all: a puzzle file when Load would find its nine digit rows.
        static PuzzleFileData data;
        bool read = false;
        if (named) {
            std::FILE* stream = std::fopen(name, "rb");
            read = stream != nullptr && readPuzzleStream(stream, data);
            if (stream != nullptr)
                std::fclose(stream);
        } else {
            readPuzzleLines(held, data);
            read = true;
        }
        if (read && data.digitRows == 9) {
            applyDigitRows(data, input.puzzle.grid);
            input.takeDigits(gridDigits(input.puzzle.grid));
        } else if (read && data.digitRows > 0) {
            input.takeError(lineNumber, "not a puzzle: the file ends after " +
                                            std::to_string(data.digitRows) +
                                            " digit rows, a puzzle file needs 9");
        } else {
            for (std::size_t k = 0; k < held.size(); ++k)
                input.takeLine(held[k], static_cast<long>(k) + 1);
        }
    }
    printBatch(input.batch);
    return input.bad ? kExitUsage : 0;
}

bool parseNumber(const char* text, long long lo, long long hi, long long& value)
{
    if (*text == '\0')
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

struct PuzzleRating {
    int level;
    int ansCount;
};

// What a game start computes of a new puzzle, rated even when refused.
PuzzleRating ratePuzzle(const Grid& puzzle)
{
    PuzzleStart start = startPuzzle(puzzle);
    start.rate();
    return PuzzleRating{start.rating.level, start.counted.count};
}

bool isFolder(const char* path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string pathInFolder(const std::string& folder, const std::string& name)
{
#ifdef _WIN32
    // The ANSI code page is Shift-JIS: a backslash may be the second byte of a character.
    const bool separated = !folder.empty() && *fileNamePart(folder.c_str()) == '\0';
    return separated ? folder + name : folder + "\\" + name;
#else
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
#endif
}

// Writes the puzzle's file into the folder under the first free name of its Level. The
// file is created only where none is, so no file is ever replaced. False on failure,
// said on standard error; a file begun is removed.
bool writePuzzleFile(const char* folder, const Grid& puzzle, int level, std::string& path)
{
    const std::string text = puzzleFileText(puzzle);
    for (std::int32_t number = 1;; ++number) {
        path = pathInFolder(folder, puzzleFileName(level, number));
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | kBinaryFlag, 0666);
        if (fd < 0 && errno == EEXIST && number < INT_MAX)
            continue;
        if (fd < 0) {
            std::fprintf(stderr, "numpl-cli: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        errno = 0;
        bool ok = static_cast<long long>(write(fd, text.data(), static_cast<unsigned>(text.size()))) ==
                  static_cast<long long>(text.size());
        if (!ok && errno == 0)
            errno = ENOSPC;  // a short write: the disk is full
        int error = errno;
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (!ok) {
            std::fprintf(stderr, "numpl-cli: cannot write %s: %s\n", path.c_str(), std::strerror(error));
            std::remove(path.c_str());
        }
        return ok;
    }
}

int generateCommand(int argc, char** argv)
{
    long long count = 1;
    long long reduce = 45;
    long long seed = -1;
    long long wantedLevel = 0;  // 0: every puzzle is kept
    long long maxTries = 0;     // 0: no limit
    const char* folder = nullptr;
    bool debug = false;
    for (int i = 2; i < argc; ++i) {
        const char* option = argv[i];
        long long* target = nullptr;
        long long lo = 0;
        long long hi = 0;
        if (std::strcmp(option, "--debug") == 0) {
            debug = true;
            continue;
        } else if (std::strcmp(option, "--files") == 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "numpl-cli: %s needs a folder\n", option);
                return kExitUsage;
            }
            folder = argv[++i];
            continue;
        } else if (std::strcmp(option, "--count") == 0) {
            target = &count;
            lo = 0;
            hi = INT_MAX;
        } else if (std::strcmp(option, "--reduce") == 0) {
            target = &reduce;
            lo = INT_MIN;
            hi = INT_MAX;
        } else if (std::strcmp(option, "--seed") == 0) {
            target = &seed;
            lo = 0;
            hi = UINT_MAX;
        } else if (std::strcmp(option, "--level") == 0) {
            target = &wantedLevel;
            lo = 1;
            hi = 10;
        } else if (std::strcmp(option, "--max-tries") == 0) {
            target = &maxTries;
            lo = 1;
            hi = LLONG_MAX;
        } else {
            std::fprintf(stderr, "numpl-cli: unknown option %s\n%s", option, kUsage);
            return kExitUsage;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "numpl-cli: %s needs a number\n", option);
            return kExitUsage;
        }
        if (!parseNumber(argv[i + 1], lo, hi, *target)) {
            std::fprintf(stderr, "numpl-cli: %s: bad number '%s' (allowed %lld to %lld)\n", option,
                         argv[i + 1], lo, hi);
            return kExitUsage;
        }
        ++i;
    }
    if (folder != nullptr && !isFolder(folder)) {
        std::fprintf(stderr, "numpl-cli: --files: %s is no folder\n", folder);
        return kExitUsage;
    }
    if (seed >= 0)
        setRandomSeed(static_cast<unsigned>(seed));
    // In range once, so that digging deeper may pass 44 as in debug mode.
    std::int32_t reduceNumber = reduceNumberInRange(static_cast<std::int32_t>(reduce), debug);
    std::int32_t reduceTold = reduceNumber;
    int shortInARow = 0;
    long long tries = 0;
    long long found = 0;
    OwnedGrid puzzle;
    // The Levels that digging seldom gives come from the search, one puzzle a try.
    LevelSearch* search =
        wantedLevel >= kFirstSearchedLevel ? new LevelSearch(static_cast<Level>(wantedLevel)) : nullptr;
    std::int8_t searched[81];
    int status = 0;
    while (found < count) {
        if (maxTries != 0 && tries == maxTries) {
            std::fprintf(stderr, "numpl-cli: --max-tries %lld ran out: %lld of %lld puzzles", maxTries, found,
                         count);
            if (search != nullptr)
                std::fprintf(stderr, " of Level %lld found\n", wantedLevel);
            else if (wantedLevel != 0)
                std::fprintf(stderr, " of Level %lld found (ReduceNumber %d at the end)\n", wantedLevel,
                             static_cast<int>(reduceNumber));
            else
                std::fputs(" made\n", stderr);
            status = kExitUsage;
            break;
        }
        ++tries;
        const std::int32_t madeWith = reduceNumber;
        if (search != nullptr) {
            if (!search->step(searched))
                continue;
            for (int i = 0; i < 81; ++i)
                puzzle.grid[i].setGiven(searched[i]);
        } else {
            newPuzzle(reduceNumber, true, puzzle.grid);
        }
        const PuzzleRating rating = ratePuzzle(puzzle.grid);
        if (search != nullptr) {
            // What the game's own start says is what counts.
            if (rating.level != wantedLevel || rating.ansCount != 1)
                continue;
        } else if (wantedLevel != 0) {
            shortInARow = rating.level >= wantedLevel ? 0 : shortInARow + 1;
            if (shortInARow == kTriesBeforeDeeper && reduceNumber < kDeepestReduce) {
                ++reduceNumber;
                shortInARow = 0;
            }
            if (rating.level != wantedLevel || rating.ansCount != 1)
                continue;
            if (madeWith != reduceTold) {
                std::fprintf(stderr, "numpl-cli: digging deeper for Level %lld: ReduceNumber %d\n",
                             wantedLevel, static_cast<int>(madeWith));
                reduceTold = madeWith;
            }
        }
        ++found;
        std::string path;
        const bool written = folder == nullptr || writePuzzleFile(folder, puzzle.grid, rating.level, path);
        if (folder != nullptr && written)
            std::printf("%s %d %d %s\n", gridDigits(puzzle.grid).c_str(), rating.level, rating.ansCount,
                        path.c_str());
        else
            std::printf("%s %d %d\n", gridDigits(puzzle.grid).c_str(), rating.level, rating.ansCount);
        std::fflush(stdout);
        if (!written) {
            status = kExitUsage;
            break;
        }
    }
    delete search;
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (std::strcmp(command, "rate") == 0)
        return rateCommand(argc, argv);
    if (std::strcmp(command, "generate") == 0)
        return generateCommand(argc, argv);
    std::fprintf(stderr, "numpl-cli: unknown command %s\n%s", command, kUsage);
    return kExitUsage;
}
