// numpl-bench: the cost of a game start (count, and rating when the puzzle has one
// solution), of the count and the rating alone, and of a whole new puzzle, all through
// the calls that the game makes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/random.h"
#include "model/cell.h"
#include "model/grid.h"
#include "solver/puzzle_start.h"

namespace {

struct Puzzle {
    const char* name;
    const char* digits;
};

// Levels 1 to 3 (logic alone), guessing puzzles of Levels 4 and up, and search-heavy
// grids: the hardest known single-solution puzzles and sparse grids without a solution
// that no unit shows at once.
const Puzzle kStartPuzzles[] = {
    {"level1", "080000000016800049402019800857004926000028003201500780000400061020060598100005402"},
    {"level2", "003020600900305001001806400008102900700000008006708200002609500800203009005010300"},
    {"level3", "023510406000920300009306027500000040300000002010000673400000000952031060031609200"},
    {"level4", "904201506820400009060805040000000025008006900509120400002010000050080004786050030"},
    {"level5", "500013700100800600000205009009000004035940800000058390007000065003007280261500930"},
    {"level6", "520006000000000701300000000000400800600000050000000000041800000000030020008700000"},
    {"level7", "000000012000000003002300400001800005060070800000009000008500000900040500470006000"},
    {"level8", "100007090030020008009600500005300900010080002600004000300000010040000007007000300"},
    {"level10", "100000002090400050006000700050903000000070000000850040700000600030009080002000001"},
    {"empty-grid", "000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    {"no-solution-16", "000100000060000800000900030039000000000000006000000070010000009000002700007054000"},
};

void BM_StartGame(benchmark::State& state)
{
    const Puzzle& p = kStartPuzzles[state.range(0)];
    OwnedGrid g(p.digits);
    for (auto _ : state)
        benchmark::DoNotOptimize(startPuzzle(g.grid));
    PuzzleStart rated(g.grid);
    rated.rate();
    state.SetLabel(std::string(p.name) + " Level " + std::to_string(rated.rating.level));
}
BENCHMARK(BM_StartGame)
    ->DenseRange(0, sizeof(kStartPuzzles) / sizeof(kStartPuzzles[0]) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_CountSolutions(benchmark::State& state)
{
    const Puzzle& p = kStartPuzzles[state.range(0)];
    OwnedGrid g(p.digits);
    for (auto _ : state) {
        PuzzleStart start(g.grid);
        start.countSolutions();
        benchmark::DoNotOptimize(start.counted.count);
    }
    state.SetLabel(p.name);
}
BENCHMARK(BM_CountSolutions)
    ->DenseRange(6, sizeof(kStartPuzzles) / sizeof(kStartPuzzles[0]) - 1)
    ->Unit(benchmark::kMicrosecond);

// The rating alone, on the puzzles whose search guesses most.
void BM_Rate(benchmark::State& state)
{
    const Puzzle& p = kStartPuzzles[state.range(0)];
    OwnedGrid g(p.digits);
    for (auto _ : state) {
        PuzzleStart start(g.grid);
        start.rate();
        benchmark::DoNotOptimize(start.rating.level);
    }
    state.SetLabel(p.name);
}
BENCHMARK(BM_Rate)->DenseRange(6, 8)->Unit(benchmark::kMicrosecond);

// The hostile set (tests/data/hostile.txt): sparse puzzles without a solution or with
// many, and the hardest known ones with one; each is timed as a game start of its own.
struct HostilePuzzle {
    std::string kind;
    std::string digits;
    int line;
};

std::vector<HostilePuzzle> readHostilePuzzles(const char* path)
{
    std::vector<HostilePuzzle> out;
    std::ifstream in(path);
    std::string text;
    std::string kind = "unsorted";
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.rfind("# kind: ", 0) == 0)
            kind = text.substr(8);
        else if (text.size() >= 81 && text[0] != '#')
            out.push_back({kind, text.substr(0, 81), line});
    }
    return out;
}

const int kHostileRegistered = [] {
    static const std::vector<HostilePuzzle> puzzles = readHostilePuzzles(NUMPL_HOSTILE_PUZZLES);
    for (const HostilePuzzle& p : puzzles) {
        const std::string name = "BM_HostileStart/line" + std::to_string(p.line);
        benchmark::RegisterBenchmark(name.c_str(), [&p](benchmark::State& state) {
            OwnedGrid g(p.digits.c_str());
            for (auto _ : state)
                benchmark::DoNotOptimize(startPuzzle(g.grid));
            state.SetLabel(p.kind);
        })->Unit(benchmark::kMillisecond);
    }
    return static_cast<int>(puzzles.size());
}();

// A whole New command with ReduceNumber 45: the new puzzle, then its start.
void BM_NewPuzzle(benchmark::State& state)
{
    setRandomSeed(42);
    OwnedGrid puzzle;
    for (auto _ : state) {
        newPuzzle(45, false, puzzle.grid);
        benchmark::DoNotOptimize(startPuzzle(puzzle.grid));
    }
}
BENCHMARK(BM_NewPuzzle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Puzzles made as the New command makes them, for the start that follows it.
struct GeneratedPuzzles {
    std::vector<OwnedGrid> grids = std::vector<OwnedGrid>(64);
    std::size_t next = 0;

    GeneratedPuzzles()
    {
        setRandomSeed(7);
        for (OwnedGrid& g : grids)
            newPuzzle(45, false, g.grid);
    }
    const Grid& take()
    {
        const Grid& g = grids[next].grid;
        next = (next + 1) % grids.size();
        return g;
    }
};

// The start after New: the count, and the rating of the one solution.
void BM_StartGeneratedPuzzle(benchmark::State& state)
{
    GeneratedPuzzles puzzles;
    for (auto _ : state)
        benchmark::DoNotOptimize(startPuzzle(puzzles.take()));
}
BENCHMARK(BM_StartGeneratedPuzzle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The count alone of the start after New.
void BM_CountGeneratedPuzzle(benchmark::State& state)
{
    GeneratedPuzzles puzzles;
    for (auto _ : state) {
        PuzzleStart start(puzzles.take());
        start.countSolutions();
        benchmark::DoNotOptimize(start.counted.count);
    }
}
BENCHMARK(BM_CountGeneratedPuzzle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
