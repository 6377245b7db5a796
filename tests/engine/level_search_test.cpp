// The search for puzzles of a Level that digging seldom gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generator/level_search.h"
#include "generator/random.h"
#include "solver/solver.h"
#include "tests/brute_count.h"

namespace {

int bruteSolutions(const Digits& digits)
{
    BruteCount brute;
    return brute.count(digits.text().c_str(), 2, 0);
}

// One of the hardest known puzzles: Level 10 as it stands.
const char kHard[] = "100000002090400050006000700050903000000070000000850040700000600030009080002000001";

// The first puzzle of the wanted Level that a seeded search finds, and how many it made.
std::string firstFound(Level wanted, unsigned seed, long& steps)
{
    RandomSource random;
    setRandomSeed(random, seed);
    LevelSearch search(wanted, random);
    Digits puzzle;
    steps = 1;
    while (!search.step(puzzle) && steps < 2000000)
        ++steps;
    return puzzle.text();
}

}  // namespace

TEST(LevelSearch, ShuffledCopiesKeepTheSolutionsAndTheShape)
{
    const Digits hard(kHard);
    Digits solution;
    ASSERT_EQ(solutionsOf(hard, &solution), 1);
    EXPECT_EQ(levelOf(hard), 10);
    RandomSource random;
    setRandomSeed(random, 3);
    bool levelsDiffer = false;
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        Digits copy;
        shuffledCopy(random, hard, copy);
        EXPECT_EQ(bruteSolutions(copy), 1);
        // The same number of givens, each digit as often as some digit of the puzzle.
        int counts[2][10] = {};
        for (int i = 0; i < 81; ++i) {
            ++counts[0][hard[i]];
            ++counts[1][copy[i]];
        }
        EXPECT_EQ(counts[0][0], counts[1][0]);
        std::sort(counts[0] + 1, counts[0] + 10);
        std::sort(counts[1] + 1, counts[1] + 10);
        EXPECT_TRUE(std::equal(counts[0], counts[0] + 10, counts[1]));
        levelsDiffer = levelsDiffer || levelOf(copy) != 10;
    }
    EXPECT_TRUE(levelsDiffer) << "the rating's order of digits and cells makes copies differ";

    // A copy of a grid without a solution (1 twice in a row) has none either.
    const char kNone[] = "110000000000000000000000000000000000000000000000000000000000000000000000000000000";
    const Digits none(kNone);
    Digits copy;
    shuffledCopy(random, none, copy);
    EXPECT_EQ(solutionsOf(copy, nullptr), 0);
}

TEST(LevelSearch, EveryPuzzleMadeHasOneSolution)
{
    RandomSource random;
    setRandomSeed(random, 11);
    LevelSearch search(10, random);
    Digits puzzle;
    for (int k = 0; k < 600; ++k) {
        const bool found = search.step(puzzle);
        ASSERT_EQ(bruteSolutions(puzzle), 1) << "puzzle " << k << ": " << puzzle.text();
        if (found) {
            EXPECT_EQ(levelOf(puzzle), 10);
        }
    }
}

TEST(LevelSearch, FindsLevelsNineAndTenAndRepeatsWithItsSeed)
{
    for (Level wanted : {Level(9), Level(10)}) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE("Level " + std::to_string(wanted) + " seed " + std::to_string(seed));
            long steps = 0;
            const std::string found = firstFound(wanted, seed, steps);
            ASSERT_LT(steps, 2000000);
            Grid puzzle(found.c_str());
            Solver rater(puzzle);
            rater.rate();
            EXPECT_EQ(rater.rating.level, wanted);
            BruteCount brute;
            EXPECT_EQ(brute.count(found.c_str(), 2, 0), 1);
            long again = 0;
            EXPECT_EQ(firstFound(wanted, seed, again), found);
            EXPECT_EQ(again, steps);
        }
    }
}
