// numpl-bench: the cost of a game start (count, and rating when the puzzle has one
// solution), of the count and the rating alone, and of a whole new puzzle, all through
// the calls that the game makes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/random.h"
#include "model/canonical_form.h"
#include "model/cell.h"
#include "model/digits.h"
#include "model/grid.h"
#include "solver/fast_count.h"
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
    Grid g(p.digits);
    for (auto _ : state)
        benchmark::DoNotOptimize(startPuzzle(g));
    PuzzleStart rated(g);
    rated.rate();
    state.SetLabel(std::string(p.name) + " Level " + std::to_string(rated.rating.level));
}
BENCHMARK(BM_StartGame)
    ->DenseRange(0, sizeof(kStartPuzzles) / sizeof(kStartPuzzles[0]) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_CountSolutions(benchmark::State& state)
{
    const Puzzle& p = kStartPuzzles[state.range(0)];
    Grid g(p.digits);
    for (auto _ : state) {
        PuzzleStart start(g);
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
    Grid g(p.digits);
    for (auto _ : state) {
        PuzzleStart start(g);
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
            Grid g(p.digits.c_str());
            for (auto _ : state)
                benchmark::DoNotOptimize(startPuzzle(g));
            state.SetLabel(p.kind);
        })->Unit(benchmark::kMillisecond);
    }
    return static_cast<int>(puzzles.size());
}();

// The count alone (to two solutions, with the first, as a start asks it) over grids of
// digits; the time per grid is the counter `per_grid`.
void countAll(benchmark::State& state, const std::vector<std::vector<DigitSet>>& grids)
{
    Digits first;
    for (auto _ : state)
        for (const std::vector<DigitSet>& g : grids)
            benchmark::DoNotOptimize(countUpTo(g.data(), 2, &first));
    const double n = static_cast<double>(grids.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * grids.size()));
    state.counters["per_grid"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The count's input: the digits of the text as digit sets.
std::vector<DigitSet> digitBitsOf(const std::string& text)
{
    const Digits digits(text);
    std::vector<DigitSet> bits(81);
    digits.bitsInto(bits.data());
    return bits;
}

void BM_CountHostile(benchmark::State& state)
{
    std::vector<std::vector<DigitSet>> grids;
    for (const HostilePuzzle& p : readHostilePuzzles(NUMPL_HOSTILE_PUZZLES))
        grids.push_back(digitBitsOf(p.digits));
    countAll(state, grids);
}
BENCHMARK(BM_CountHostile)->Unit(benchmark::kMicrosecond);

// Sparse grids of 17 to 24 digits placed at random, none twice in a unit, kept when they
// have no solution or several: the same 64 every run, from a fixed seed.
void BM_CountSparse(benchmark::State& state)
{
    std::mt19937 rng(2024);
    std::vector<std::vector<DigitSet>> grids;
    while (grids.size() < 64) {
        std::vector<DigitSet> g(81, 0);
        DigitSet rows[9] = {};
        DigitSet columns[9] = {};
        DigitSet boxes[9] = {};
        const int wanted = 17 + static_cast<int>(rng() % 8);
        for (int placed = 0; placed < wanted;) {
            const int i = static_cast<int>(rng() % 81);
            const DigitSet d = static_cast<DigitSet>(1u << (rng() % 9));
            const int r = i / 9;
            const int c = i % 9;
            const int b = r / 3 * 3 + c / 3;
            if (g[i] != 0 || ((rows[r] | columns[c] | boxes[b]) & d) != 0)
                continue;
            g[i] = d;
            rows[r] |= d;
            columns[c] |= d;
            boxes[b] |= d;
            ++placed;
        }
        if (countUpTo(g.data(), 2, nullptr) != 1)
            grids.push_back(g);
    }
    countAll(state, grids);
}
BENCHMARK(BM_CountSparse)->Unit(benchmark::kMicrosecond);

// A whole New command with ReduceNumber 45: the new puzzle, then its start.
void BM_NewPuzzle(benchmark::State& state)
{
    RandomSource random;
    setRandomSeed(random, 42);
    Grid puzzle;
    for (auto _ : state) {
        newPuzzle(random, 45, false, puzzle);
        benchmark::DoNotOptimize(startPuzzle(puzzle));
    }
}
BENCHMARK(BM_NewPuzzle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Puzzles made as the New command makes them, for the start that follows it.
struct GeneratedPuzzles {
    std::vector<Grid> grids = std::vector<Grid>(64);
    std::size_t next = 0;

    GeneratedPuzzles()
    {
        RandomSource random;
        setRandomSeed(random, 7);
        for (Grid& g : grids)
            newPuzzle(random, 45, false, g);
    }
    const Grid& take()
    {
        const Grid& g = grids[next];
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

// The canonical form, one puzzle after another as canon reads them: BM_Canon/0 on 1,000
// puzzles made as New makes them, BM_Canon/1 on the 44 sparse puzzles of the hostile set.
void BM_Canon(benchmark::State& state)
{
    std::vector<Digits> puzzles;
    if (state.range(0) == 0) {
        RandomSource random;
        setRandomSeed(random, 11);
        Grid g;
        for (int i = 0; i < 1000; ++i) {
            newPuzzle(random, 45, false, g);
            puzzles.push_back(g.digits());
        }
    } else {
        for (const HostilePuzzle& p : readHostilePuzzles(NUMPL_HOSTILE_PUZZLES))
            puzzles.push_back(Digits(p.digits));
    }
    Canonicalizer canonicalizer;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(canonicalizer.canonicalForm(puzzles[next]));
        next = (next + 1) % puzzles.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetLabel(state.range(0) == 0 ? "generated" : "hostile set");
}
BENCHMARK(BM_Canon)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
