// numpl-cli rate: what a game start computes of each puzzle read, one line each.
#include <algorithm>
#include <cstdio>
#include <cstring>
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
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/csv_field.h"
#include "tools/numpl-cli/puzzle_input.h"

namespace {

// What a game start computes, and the rating of a refused start too; of several solutions,
// the first in the order of the Solver's search: LEVEL SWEEP NUMS ANSCOUNT SOLUTION81, or
// the same after the puzzle's digits, comma-separated.
std::string ratingText(const Grid& puzzle, const std::string& digits, bool csv)
{
    PuzzleStart start(puzzle);
    start.countSolutions(true);
    start.rate();
    const std::string solution = start.counted.solution.text();
    const char* separator = csv ? "," : " ";
    return (csv ? digits + separator : std::string()) + std::to_string(start.rating.level) + separator +
           std::to_string(start.rating.solvedSweep) + separator + std::to_string(start.rating.nums) + separator +
           std::to_string(start.counted.count) + separator + solution;
}

// One line of rate's input: the digits of a puzzle and, once rated, its line of output;
// or, for a line that is no puzzle, the message.
struct RateItem {
    std::string digits;
    std::string output;
    std::string error;
    const char* file;  // the input's name, ending the line, or nullptr
};

// How rate prints: with the input's name at the end of each line, as CSV.
struct RateFormat {
    bool named = false;
    bool csv = false;
};

// Rates the puzzles of a batch, on several threads where the build has them, each
// puzzle on a grid of its own.
void rateBatch(std::vector<RateItem>& items, const RateFormat& format)
{
    auto rateOne = [&items, &format](std::size_t k) {
        RateItem& item = items[k];
        if (!item.error.empty())
            return;
        Grid grid(item.digits.c_str());
        item.output = ratingText(grid, item.digits, format.csv);
        if (item.file != nullptr)
            item.output += (format.csv ? "," + csvField(item.file) : std::string(" ") + item.file);
        item.output += "\n";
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

// Prints the batch in input order and empties it. Once standard output has failed
// (writeError, its errno) nothing more is rated; the messages still come.
void printBatch(std::vector<RateItem>& items, const RateFormat& format, int& writeError)
{
    if (writeError == 0)
        rateBatch(items, format);
    for (const RateItem& item : items) {
        if (!item.error.empty()) {
            writeText(stderr, item.error);
        } else if (writeError == 0) {
            writeText(stdout, item.output);
            writeError = flushStandardOutput();
        }
    }
    items.clear();
}

// The puzzles being rated, a batch at a time, so that a long input streams.
struct RateBatches {
    static constexpr std::size_t kBatch = 64;

    RateFormat format;
    std::vector<RateItem> batch;
    const char* file = nullptr;  // of the puzzles read now, when lines end with it
    bool bad = false;
    int writeError = 0;

    void add(const RateItem& item)
    {
        batch.push_back(item);
        // A message comes at once after the results before it, as a console shows both.
        if (batch.size() == kBatch || !item.error.empty())
            printBatch(batch, format, writeError);
    }
};

}  // namespace

int rateCommand(int argc, char** argv)
{
    RateBatches batches;
    std::vector<std::string> names;
    const std::vector<CliOption> table = {flagOption("--csv", batches.format.csv)};
    const int read = readOptions("rate", argc, argv, table, &names);
    if (read != kRunCommand)
        return read;
    batches.format.named = names.size() > 1;
    if (batches.format.csv)
        writeText(stdout, batches.format.named ? "puzzle,level,sweep,givens,solutions,solution,file\n"
                                               : "puzzle,level,sweep,givens,solutions,solution\n");
    PuzzleSink sink;
    sink.takePuzzle = [&batches](const std::string& digits, long) {
        batches.add(RateItem{digits, "", "", batches.file});
    };
    sink.takeError = [&batches](const std::string& message) {
        batches.bad = true;
        batches.add(RateItem{"", "", message, nullptr});
    };
    const bool opened = readPuzzleInputs(names, false, sink, [&batches](const char* name) {
        batches.file = batches.format.named ? name : nullptr;
    });
    printBatch(batches.batch, batches.format, batches.writeError);
    const bool written = finishStandardOutput(batches.writeError);
    return batches.bad || !opened || !written ? kExitUsage : 0;
}

// What --help prints of this command, in English and in Japanese; the whole usage holds it too.
const CommandUsage kRateUsage = {
    {"numpl-cli rate [--csv] [FILE...]\n",
     "rate      reads puzzles from each FILE in turn, or standard input ('-' or no FILE), one\n"
     "          a line: 81 characters, '1' to '9' a digit, '0' or '.' an empty cell; blank\n"
     "          lines and lines starting with '#' are skipped, characters after the 81st are\n"
     "          ignored. Input without such a line is read as a puzzle file of the game, as\n"
     "          Load reads it (nine digit rows, memo rows, other lines skipped). A UTF-8 byte\n"
     "          order mark is skipped; UTF-16 is refused.\n"
     "          Prints for each: LEVEL SWEEP NUMS ANSCOUNT SOLUTION81, what the game's start\n"
     "          computes: LEVEL the Level, 1 to 10; SWEEP the logic sweep that solved it (or\n"
     "          the last one made); NUMS the givens; ANSCOUNT the solutions, 0, 1 or 2 for\n"
     "          two or more; SOLUTION81 the solution (of several the first found). With more\n"
     "          than one FILE the file's path ends the line.\n"
     "--csv     prints a header line, then comma-separated fields:\n"
     "          puzzle,level,sweep,givens,solutions,solution and, with more than one FILE,\n"
     "          file.\n"},
    {"numpl-cli rate [--csv] [FILE...]\n",
     "rate      FILE を順に（FILE がないか '-' なら標準入力を）読み、1 行 1 問の問題を\n"
     "          評価する。問題は 81 文字で、'1' から '9' が数字、'0' か '.' が空き\n"
     "          マス。空行と '#' で始まる行は飛ばし、82 文字目からは見ない。そういう\n"
     "          行のない入力はゲームの問題ファイルとして、Load と同じく読む（数字の\n"
     "          9 行、メモの行などほかの行は飛ばす）。UTF-8 の BOM は飛ばし、UTF-16 は\n"
     "          受け付けない。\n"
     "          1 問ごとに LEVEL SWEEP NUMS ANSCOUNT SOLUTION81 を出す。ゲームの開始\n"
     "          時と同じ計算で、LEVEL はレベル（1 から 10）、SWEEP は論理で解き終えた\n"
     "          周回（解けなければ最後の周回）、NUMS はヒント（初めからある数字）の\n"
     "          数、ANSCOUNT は解の数（0、1、2 つ以上は 2）、SOLUTION81 は解（いくつも\n"
     "          あれば最初に見つけたもの）。FILE が 2 つ以上なら行の終わりにそのパス。\n"
     "--csv     見出しの行に続けて、コンマ区切りで\n"
     "          puzzle,level,sweep,givens,solutions,solution を出す（FILE が 2 つ\n"
     "          以上なら file も）。\n"},
};
