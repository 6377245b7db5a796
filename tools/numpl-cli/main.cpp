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

#include "generator/generator.h"
#include "generator/random.h"
#include "model/cell.h"
#include "model/grid.h"
#include "solver/solver.h"

namespace {

const char kUsage[] = "usage: numpl-cli rate [FILE]\n"
                      "       numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
                      "       numpl-cli --help\n"
                      "\n"
                      "rate      reads puzzles from FILE or standard input, one a line: 81 characters,\n"
                      "          '1' to '9' a digit, '0' or '.' an empty cell; blank lines and lines\n"
                      "          starting with '#' are skipped, characters after the 81st are ignored.\n"
                      "          Prints for each: LEVEL SWEEP NUMS ANSCOUNT SOLUTION81\n"
                      "generate  makes N puzzles (default 1) as the game's New command does, R being the\n"
                      "          ReduceNumber setting (default 45); --debug lifts its limit of 44 as the\n"
                      "          game's debug mode does; --seed S seeds the random sources with S instead\n"
                      "          of the time. Prints for each: PUZZLE81 LEVEL ANSCOUNT\n"
                      "\n"
                      "Exit status: 0 on success, 2 on bad usage or when any input line is no puzzle.\n";

constexpr int kExitUsage = 2;

std::string gridDigits(const Grid& grid)
{
    std::string text(81, '0');
    for (int i = 0; i < 81; ++i)
        text[i] = static_cast<char>('0' + grid[i].digit());
    return text;
}

// What a game start computes: the rating of one solver, the count of another.
std::string ratingText(const Grid& puzzle, bool withPuzzle)
{
    Solver* rater = new Solver(puzzle);
    rater->rate();
    const int level = rater->level;
    const int sweep = rater->solvedSweep;
    const int nums = rater->Nums;
    delete rater;
    Solver* counter = new Solver(puzzle);
    counter->countSolutions();
    std::string text;
    if (withPuzzle)
        text = gridDigits(puzzle) + " " + std::to_string(level) + " " + std::to_string(counter->ansCount);
    else
        text = std::to_string(level) + " " + std::to_string(sweep) + " " + std::to_string(nums) + " " +
               std::to_string(counter->ansCount) + " " + gridDigits(counter->solution);
    delete counter;
    return text + "\n";
}

void printRating(const Grid& puzzle, bool withPuzzle)
{
    std::fputs(ratingText(puzzle, withPuzzle).c_str(), stdout);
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
        items[k].output = ratingText(grid.grid, false);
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

int rateCommand(int argc, char** argv)
{
    if (argc > 3) {
        std::fprintf(stderr, "numpl-cli: rate takes at most one file\n%s", kUsage);
        return kExitUsage;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    const char* name = "<stdin>";
    if (argc == 3 && std::strcmp(argv[2], "-") != 0) {
        name = argv[2];
        file.open(name, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "numpl-cli: cannot open %s: %s\n", name, std::strerror(errno));
            return kExitUsage;
        }
        in = &file;
    }
    // Puzzles are rated a batch at a time, so that a long input streams.
    constexpr std::size_t kBatch = 64;
    OwnedGrid puzzle;
    std::vector<RateItem> batch;
    std::string line;
    std::string error;
    long lineNumber = 0;
    bool bad = false;
    while (std::getline(*in, line)) {
        ++lineNumber;
        if (isBlank(line) || line[0] == '#')
            continue;
        RateItem item;
        if (!parsePuzzleLine(line, puzzle.grid, error)) {
            char head[64];
            std::snprintf(head, sizeof head, ":%ld: not a puzzle: line ", lineNumber);
            item.error = std::string("numpl-cli: ") + name + head + error + "\n";
            bad = true;
        } else {
            item.digits = gridDigits(puzzle.grid);
        }
        batch.push_back(item);
        if (batch.size() == kBatch)
            printBatch(batch);
    }
    printBatch(batch);
    return bad ? kExitUsage : 0;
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

int generateCommand(int argc, char** argv)
{
    long long count = 1;
    long long reduce = 45;
    long long seed = -1;
    bool debug = false;
    for (int i = 2; i < argc; ++i) {
        const char* option = argv[i];
        long long* target = nullptr;
        long long lo = 0;
        long long hi = 0;
        if (std::strcmp(option, "--debug") == 0) {
            debug = true;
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
    if (seed >= 0)
        setRandomSeed(static_cast<unsigned>(seed));
    OwnedGrid puzzle;
    for (long long n = 0; n < count; ++n) {
        Generator* generator = new Generator();
        generator->dig(digCount(static_cast<std::int32_t>(reduce), debug));
        for (int i = 0; i < 81; ++i)
            puzzle.grid[i].setGiven(generator->cells[i].digit());
        delete generator;
        printRating(puzzle.grid, true);
        std::fflush(stdout);
    }
    return 0;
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
