// Runs the engine and the reference engine (tests/reference, the engine as it was before
// it was made fast) on the same inputs and tells where their observable results differ.
#pragma once

#include <algorithm>
#include <cstdint>
#include <istream>
#include <random>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/random.h"
#include "model/grid.h"
#include "solver/puzzle_start.h"
#include "solver/solver.h"
#include "tests/random_grid.h"
#include "tests/reference/generator.h"
#include "tests/reference/random.h"
#include "tests/reference/solver.h"

namespace differential {

// Digits and given flags of a grid: 81 digits, then 81 of '1' (given) or '0'.
inline std::string gridText(const Grid& grid)
{
    std::string text(162, '0');
    for (int i = 0; i < 81; ++i) {
        text[i] = static_cast<char>('0' + grid[i].digit());
        text[81 + i] = grid[i].isGiven() ? '1' : '0';
    }
    return text;
}

// Everything a caller can read after the three jobs on one puzzle.
struct Results {
    bool rated = false;
    int level = 0;
    int solvedSweep = 0;
    int nums = 0;
    std::string ratedSolution;
    int ansCount = 0;
    std::string solution;
    bool completed = false;
    std::string completedGrid;

    bool operator==(const Results& o) const
    {
        return rated == o.rated && level == o.level && solvedSweep == o.solvedSweep && nums == o.nums &&
               ratedSolution == o.ratedSolution && ansCount == o.ansCount && solution == o.solution &&
               completed == o.completed && completedGrid == o.completedGrid;
    }
    std::string text() const
    {
        return "rate " + std::to_string(rated) + " level " + std::to_string(level) + " sweep " +
               std::to_string(solvedSweep) + " nums " + std::to_string(nums) + " ansCount " +
               std::to_string(ansCount) + "\n  rated    " + ratedSolution + "\n  solution " + solution +
               "\n  first " + std::to_string(completed) + " " + completedGrid;
    }
};

// The engine as the game and numpl-cli run it: the start's count (with the first of
// several solutions, as numpl-cli rate gives it) and its rating, rated even when refused;
// the rating's own solution and the first solution from the Solver.
inline Results engineJobs(const char* digits, bool withSolveFirst)
{
    Grid puzzle(digits);
    Results r;
    {
        PuzzleStart start(puzzle);
        start.countSolutions(true);
        start.rate();
        r.level = start.rating.level;
        r.solvedSweep = start.rating.solvedSweep;
        r.nums = start.rating.nums;
        r.ansCount = start.counted.count;
        Grid solution;
        start.copySolution(solution);
        r.solution = gridText(solution);
    }
    {
        Solver s(puzzle);
        r.rated = s.rate();
        Grid solution;
        copyDigits(solution, s.rating.solution, puzzle.digits());
        r.ratedSolution = gridText(solution);
    }
    if (withSolveFirst) {
        Grid destination(digits);
        Solver s(destination);
        r.completed = s.solveFirst(destination);
        r.completedGrid = gridText(destination);
    }
    return r;
}

inline Results referenceJobs(const char* digits, bool withSolveFirst)
{
    Grid puzzle(digits);
    Results r;
    {
        reference::Solver s(puzzle);
        r.rated = s.rate();
        r.level = s.level;
        r.solvedSweep = s.solvedSweep;
        r.nums = s.Nums;
        r.ratedSolution = gridText(s.solution);
    }
    {
        reference::Solver s(puzzle);
        s.countSolutions();
        r.ansCount = s.ansCount;
        r.solution = gridText(s.solution);
    }
    if (withSolveFirst) {
        Grid destination(digits);
        reference::Solver s(destination);
        r.completed = s.solveFirst(destination);
        r.completedGrid = gridText(destination);
    }
    return r;
}

// The puzzles of a file of puzzle lines: the first 81 characters of every line that holds
// them as digits or dots; comment lines (#) and shorter lines are skipped.
inline std::vector<std::string> puzzleLines(std::istream& in)
{
    std::vector<std::string> puzzles;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 81 || line[0] == '#')
            continue;
        const std::string digits = line.substr(0, 81);
        if (digits.find_first_not_of("0123456789.") == std::string::npos)
            puzzles.push_back(digits);
    }
    return puzzles;
}

// One difference, or an empty text.
inline std::string compareJobs(const std::string& digits, bool withSolveFirst = true)
{
    const Results fast = engineJobs(digits.c_str(), withSolveFirst);
    const Results ref = referenceJobs(digits.c_str(), withSolveFirst);
    if (fast == ref)
        return std::string();
    return digits + "\n engine:    " + fast.text() + "\n reference: " + ref.text();
}

// What numpl-cli generate prints for one puzzle, made with the engine or the reference (whose
// random numbers come from the C library's rand(): on Linux the engine's own draws the same).
inline std::string generatedLine(unsigned seed, std::int32_t reduce, std::string& puzzle)
{
    RandomSource random;
    setRandomSeed(random, seed);
    Grid grid;
    newPuzzle(random, reduce, true, grid);
    puzzle.assign(81, '0');
    for (int i = 0; i < 81; ++i)
        puzzle[i] = static_cast<char>('0' + grid[i].digit());
    PuzzleStart start = startPuzzle(grid);
    start.rate();
    return puzzle + " " + std::to_string(start.rating.level) + " " + std::to_string(start.counted.count);
}

inline std::string referenceGeneratedLine(unsigned seed, std::int32_t reduce, std::string& puzzle)
{
    reference::setRandomSeed(seed);
    {
        reference::Generator g;
        g.dig(reference::digCount(reduce, true));
        puzzle.assign(81, '0');
        for (int i = 0; i < 81; ++i)
            puzzle[i] = static_cast<char>('0' + g.cells[i].digit());
    }
    Grid grid(puzzle.c_str());
    reference::Solver rater(grid);
    rater.rate();
    reference::Solver counter(grid);
    counter.countSolutions();
    return puzzle + " " + std::to_string(rater.level) + " " + std::to_string(counter.ansCount);
}

// A generated puzzle (ReduceNumber 1 to 81 in debug mode) from both engines and the same
// seed, then the jobs on it.
inline std::string compareGenerated(unsigned seed, std::int32_t reduce)
{
    std::string fastPuzzle;
    std::string refPuzzle;
    const std::string fast = generatedLine(seed, reduce, fastPuzzle);
    const std::string ref = referenceGeneratedLine(seed, reduce, refPuzzle);
    if (fast != ref)
        return "generate --seed " + std::to_string(seed) + " --reduce " + std::to_string(reduce) +
               " --debug\n engine:    " + fast + "\n reference: " + ref;
    return compareJobs(fastPuzzle);
}

// The input families of the random cases.
enum Family {
    kGenerated,       // a New puzzle, ReduceNumber 1 to 81, debug mode
    kSparseSolvable,  // 15 to 25 digits of a complete grid
    kSparseRandom,    // 15 to 25 digits without a clash, mostly without a solution or with many
    kNearUnique,      // 26 to 40 digits of a complete grid: one solution or a few
    kDigitTwice,      // some digits of a complete grid and one that repeats a peer's
    kComplete,        // a complete grid, every other one with two digits swapped
    kFamilies
};
inline const char* familyName(int f)
{
    static const char* const names[kFamilies] = {"generated",   "sparse-solvable", "sparse-random",
                                                 "near-unique", "digit-twice",     "complete"};
    return names[f];
}

inline int randomIn(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// k digits of the grid at random places, the others empty.
inline std::string keepDigits(const std::string& full, int k, std::mt19937& rng)
{
    int order[81];
    for (int i = 0; i < 81; ++i)
        order[i] = i;
    std::shuffle(order, order + 81, rng);
    std::string out(81, '0');
    for (int i = 0; i < k; ++i)
        out[order[i]] = full[order[i]];
    return out;
}

inline bool peers(int a, int b)
{
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

inline bool clashes(const std::string& grid, int at, char digit)
{
    for (int i = 0; i < 81; ++i)
        if (grid[i] == digit && peers(at, i))
            return true;
    return false;
}

// The puzzle of case `seed` of a random family (not kGenerated).
inline std::string randomCase(int family, unsigned seed)
{
    std::mt19937 rng(seed * 2654435761u + static_cast<unsigned>(family));
    const std::string full = randomSolvedGrid(rng);
    switch (family) {
    case kSparseSolvable: return keepDigits(full, randomIn(rng, 15, 25), rng);
    case kNearUnique: return keepDigits(full, randomIn(rng, 26, 40), rng);
    case kSparseRandom: {
        std::string out(81, '0');
        const int k = randomIn(rng, 15, 25);
        for (int placed = 0; placed < k;) {
            const int at = randomIn(rng, 0, 80);
            const char d = static_cast<char>('0' + randomIn(rng, 1, 9));
            if (out[at] == '0' && !clashes(out, at, d)) {
                out[at] = d;
                ++placed;
            }
        }
        return out;
    }
    case kDigitTwice: {
        std::string out = keepDigits(full, randomIn(rng, 15, 45), rng);
        int from = 0;
        do
            from = randomIn(rng, 0, 80);
        while (out[from] == '0');
        int to = 0;
        do
            to = randomIn(rng, 0, 80);
        while (!peers(from, to));
        out[to] = out[from];
        return out;
    }
    case kComplete: {
        std::string out = full;
        if (seed % 2 == 1) {
            const int a = randomIn(rng, 0, 80);
            int b = a;
            while (b == a)
                b = randomIn(rng, 0, 80);
            std::swap(out[a], out[b]);
        }
        return out;
    }
    default: return full;
    }
}

// Case `seed` of a family: an empty text when both engines agree, else what differs.
inline std::string compareCase(int family, unsigned seed)
{
    if (family == kGenerated)
        return compareGenerated(seed, static_cast<std::int32_t>(1 + seed % 81));
    return compareJobs(randomCase(family, seed));
}

}  // namespace differential
