// The generator.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "generator/generator.h"
#include "tests/brute_count.h"

namespace {

int bruteSolutions(const std::string& t)
{
    BruteCount brute;
    return brute.count(t.c_str(), 2, 0);
}

// A complete grid dug cell by cell. The digging is right when the puzzle has one solution,
// its givens are the grid's, and it stopped for a reason: exactly `count` cells empty, or
// fewer because every given left is needed (without it there are two solutions or more).
void expectDugRight(const Digits& solution, const Digits& digits, std::int32_t count)
{
    const std::string t = digits.text();
    int empty = 0;
    for (int i = 0; i < 81; ++i) {
        empty += digits[i] == 0;
        if (digits[i] != 0) {
            EXPECT_EQ(digits[i], solution[i]) << i;
        }
    }
    if (count <= 0) {
        EXPECT_EQ(empty, 0) << t;
        return;
    }
    ASSERT_EQ(bruteSolutions(t), 1) << t;
    if (empty == count)
        return;
    EXPECT_LT(empty, count) << t;
    for (int i = 0; i < 81; ++i) {
        if (digits[i] == 0)
            continue;
        std::string without = t;
        without[i] = '0';
        EXPECT_EQ(bruteSolutions(without), 2) << "cell " << i << " could go: " << t;
    }
}

}  // namespace

TEST(Generator, CompleteGridFromThreeSeedBoxes)
{
    RandomSource random;
    setRandomSeed(random, 1234);
    Generator g(random);
    EXPECT_TRUE(isSolved(g.cells));
    int givens = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const bool diagonal = r / 3 == c / 3;
            EXPECT_EQ(g.cells.at(r, c).isGiven(), diagonal) << r << "," << c;
            givens += g.cells.at(r, c).isGiven();
        }
    }
    EXPECT_EQ(givens, 27);

    // The seed boxes are the permutations the random source gives after the same seed.
    RandomSource again;
    setRandomSeed(again, 1234);
    for (int b = 0; b < 3; ++b) {
        const std::int16_t* digits = shuffledRange(again, 1, 9, 2000);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(g.cells.at(b * 3 + kTables.boxOffsets[i].row, b * 3 + kTables.boxOffsets[i].col).digit(), digits[i]);
    }
}

TEST(Generator, DigKeepsExactlyOneSolution)
{
    struct Case {
        std::int32_t count;
        unsigned seed;
    };
    const Case cases[] = {{0, 1}, {-5, 2}, {45, 3}, {47, 4}, {60, 5}, {81, 6}};
    const Orbits cells(Symmetry::None);
    RandomSource random;
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        setRandomSeed(random, c.seed);
        const Digits solution = completeGrid(random);
        Digits digits = solution;
        digOrbits(random, digits, c.count, cells);
        expectDugRight(solution, digits, c.count);
    }
}

TEST(Generator, ManySeedsGiveUniquePuzzles)
{
    const Orbits cells(Symmetry::None);
    RandomSource random;
    for (unsigned seed = 100; seed < 160; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        setRandomSeed(random, seed);
        const Digits solution = completeGrid(random);
        const std::int32_t count = digCount(random, 45, false);
        ASSERT_GE(count, 43);
        ASSERT_LE(count, 47);
        Digits digits = solution;
        digOrbits(random, digits, count, cells);
        expectDugRight(solution, digits, count);
    }
}

TEST(Generator, ReduceNumberRule)
{
    struct Case {
        std::int32_t value;
        bool debug;
        std::int32_t expected;
    };
    const Case cases[] = {
        {-1, false, 45}, {0, false, 45},  {-7, true, 45},  {0, true, 45},  {1, false, 1},
        {44, false, 44}, {45, false, 45}, {60, false, 45}, {60, true, 60}, {45, true, 45},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reduceNumberInRange(c.value, c.debug), c.expected) << c.value << " debug " << c.debug;
}

// A new puzzle is a Generator's grid dug cell by cell by digCount, the grid drawn first: the
// same seed gives the same puzzle, its digits all givens, whatever the grid held before.
TEST(Generator, NewPuzzleDigsAsTheNewCommandDoes)
{
    struct Case {
        std::int32_t reduceNumber;
        bool debug;
        unsigned seed;
    };
    const Case cases[] = {{45, false, 11}, {0, false, 12}, {60, false, 13}, {60, true, 14}};
    RandomSource random;
    for (const Case& c : cases) {
        setRandomSeed(random, c.seed);
        Digits digits = completeGrid(random);
        digOrbits(random, digits, digCount(random, c.reduceNumber, c.debug), Orbits(Symmetry::None));

        TestGrid puzzle("+1" + std::string(80, '2'));
        setRandomSeed(random, c.seed);
        newPuzzle(random, c.reduceNumber, c.debug, puzzle.grid);
        EXPECT_EQ(digitsOf(puzzle.grid), digits.text()) << c.seed;
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(puzzle.grid[i].isGiven(), digits[i] != 0) << c.seed << " cell " << i;
    }
}
