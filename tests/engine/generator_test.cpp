// Random sources and the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "fixtures.h"
#include "generator/generator.h"
#include "generator/random.h"
#include "solver/solver.h"

namespace {

int countSolutions(const Grid& grid)
{
    Solver s(grid);
    s.countSolutions();
    return s.counted.count;
}

bool isPermutation(const std::int16_t* v)
{
    std::int16_t sorted[9];
    std::copy(v, v + 9, sorted);
    std::sort(sorted, sorted + 9);
    for (int i = 0; i < 9; ++i)
        if (sorted[i] != i + 1)
            return false;
    return true;
}

}  // namespace

TEST(RandomSources, DrawsAndRanges)
{
    setRandomSeed(5);
    EXPECT_EQ(randomBelow(1), 0);
    const int next = std::rand();
    std::srand(5);
    std::rand();
    EXPECT_EQ(next, std::rand()) << "n = 1 still draws one number";

    setRandomSeed(9);
    const std::int16_t* plain = shuffledRange(1, 9, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(plain[i], i + 1);
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(isPermutation(shuffledRange(1, 9, 2000)));
    EXPECT_EQ(shuffledRange(0, 100, 10), nullptr) << "101 numbers";
    const std::int16_t* hundred = shuffledRange(1, 100, 0);
    ASSERT_NE(hundred, nullptr);
    EXPECT_EQ(hundred[99], 100);
    EXPECT_EQ(shuffledRange(1, 9, 0), hundred) << "one shared buffer";
}

TEST(Generator, CompleteGridFromThreeSeedBoxes)
{
    setRandomSeed(1234);
    Generator g;
    EXPECT_TRUE(isSolved(g.cells));
    int givens = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const bool diagonal = r / 3 == c / 3;
            EXPECT_EQ(g.cells.at(r, c).isGiven(), diagonal) << r << "," << c;
            givens += g.cells.at(r, c).isGiven();
            EXPECT_TRUE(g.marks[r * 9 + c].isOpen());
        }
    }
    EXPECT_EQ(givens, 27);

    // The seed boxes are the permutations the random source gives after the same seed.
    setRandomSeed(1234);
    for (int b = 0; b < 3; ++b) {
        const std::int16_t* digits = shuffledRange(1, 9, 2000);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(g.cells.at(b * 3 + boxOffsets[i].row, b * 3 + boxOffsets[i].col).digit(), digits[i]);
    }
}

TEST(Generator, DigKeepsExactlyOneSolution)
{
    struct Case {
        std::int32_t count;
        unsigned seed;
    };
    const Case cases[] = {{0, 1}, {-5, 2}, {45, 3}, {47, 4}, {60, 5}, {81, 6}};
    for (const Case& c : cases) {
        setRandomSeed(c.seed);
        Generator g;
        g.dig(c.count);
        int open = 0, removed = 0, needed = 0;
        for (const DigMark& m : g.marks) {
            open += m.state == Open;
            removed += m.state == Removed;
            needed += m.state == Needed;
        }
        const int digits = countFilled(g.cells);
        EXPECT_EQ(removed, 81 - digits) << c.count;
        if (c.count <= 0) {
            EXPECT_EQ(digits, 81);
            EXPECT_EQ(open, 81);
            continue;
        }
        EXPECT_EQ(countSolutions(g.cells), 1) << c.count;
        if (open > 0) {
            EXPECT_EQ(digits, 81 - c.count) << "count reached";
        } else {
            EXPECT_LT(removed, c.count) << "marks ran out first";
            EXPECT_EQ(needed, digits);
        }
    }
}

TEST(Generator, ManySeedsGiveUniquePuzzles)
{
    for (unsigned seed = 100; seed < 160; ++seed) {
        setRandomSeed(seed);
        Generator g;
        const std::int32_t count = digCount(45, false);
        ASSERT_GE(count, 43);
        ASSERT_LE(count, 47);
        g.dig(count);
        EXPECT_EQ(countSolutions(g.cells), 1) << seed;
        bool ranOut =
            std::none_of(std::begin(g.marks), std::end(g.marks), [](const DigMark& m) { return m.isOpen(); });
        if (!ranOut) {
            EXPECT_EQ(countFilled(g.cells), 81 - count) << seed;
        }
    }
}

TEST(Generator, MarksAndReduceNumberRule)
{
    DigMark empty(0);
    EXPECT_EQ(empty.state, Removed);
    EXPECT_FALSE(empty.markRemoved());
    EXPECT_EQ(empty.state, Removed);
    empty.markNeeded();
    EXPECT_EQ(empty.state, Needed);
    DigMark five(5);
    EXPECT_TRUE(five.markRemoved());
    EXPECT_FALSE(five.markRemoved());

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

// A new puzzle is a Generator's grid dug by digCount, the grid drawn first: the same seed
// gives the same puzzle, its digits all givens, whatever the grid held before.
TEST(Generator, NewPuzzleDigsAsTheNewCommandDoes)
{
    struct Case {
        std::int32_t reduceNumber;
        bool debug;
        unsigned seed;
    };
    const Case cases[] = {{45, false, 11}, {0, false, 12}, {60, false, 13}, {60, true, 14}};
    for (const Case& c : cases) {
        setRandomSeed(c.seed);
        Generator g;
        g.dig(digCount(c.reduceNumber, c.debug));

        TestGrid puzzle("+1" + std::string(80, '2'));
        setRandomSeed(c.seed);
        newPuzzle(c.reduceNumber, c.debug, puzzle.grid);
        EXPECT_EQ(digitsOf(puzzle.grid), digitsOf(g.cells)) << c.seed;
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(puzzle.grid[i].isGiven(), g.cells[i].digit() != 0) << c.seed << " cell " << i;
    }
}
