// numpl-cli rate: what a game start computes of each puzzle read, one line each.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>
#ifdef NUMPL_CLI_THREADS
#include <atomic>
#include <thread>
#endif

#include "model/grid.h"
#include "solver/puzzle_start.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/puzzle_input.h"

namespace {

// What a game start computes, and the rating of a refused start too; of several solutions,
// the first in the order of the Solver's search.
std::string ratingText(const Grid& puzzle)
{
    PuzzleStart start(puzzle);
    start.countSolutions(true);
    start.rate();
    std::string solution(81, '0');
    for (int i = 0; i < 81; ++i)
        solution[i] = static_cast<char>('0' + start.solution[i]);
    return std::to_string(start.level) + " " + std::to_string(start.solvedSweep) + " " +
           std::to_string(start.nums) + " " + std::to_string(start.count) + " " + solution + "\n";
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

// The puzzles being rated, a batch at a time, so that a long input streams.
struct RateBatches {
    static constexpr std::size_t kBatch = 64;

    std::vector<RateItem> batch;
    bool bad = false;

    void add(const RateItem& item)
    {
        batch.push_back(item);
        if (batch.size() == kBatch)
            printBatch(batch);
    }
};

}  // namespace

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
    RateBatches batches;
    PuzzleSink sink;
    sink.takePuzzle = [&batches](const std::string& digits, long) { batches.add(RateItem{digits, "", ""}); };
    sink.takeError = [&batches](const std::string& message) {
        batches.bad = true;
        batches.add(RateItem{"", "", message});
    };
    readPuzzles(*in, name, named, false, sink);
    printBatch(batches.batch);
    return batches.bad ? kExitUsage : 0;
}
