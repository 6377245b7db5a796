// The generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "fixtures.h"
#include "generator/generator.h"
#include "solver/solver.h"

namespace {

// Counts with a fresh Solver, so the grid's uniqueness is judged apart from the Generator that dug
// it; 1 means a proper puzzle.
int countSolutions(const Grid& grid)
{
    Solver s(grid);
    s.countSolutions();
    return s.counted.count;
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
            // True in boxes 0, 4 and 8, which share no row or column, so each can be filled on its
            // own. Their 3 * 9 cells are the 27 givens; the solver's digits in the other boxes are
            // not givens.
            const bool diagonal = r / 3 == c / 3;
            EXPECT_EQ(g.cells.at(r, c).isGiven(), diagonal) << r << "," << c;
            givens += g.cells.at(r, c).isGiven();
            EXPECT_TRUE(g.marks[r * 9 + c].isOpen());
        }
    }
    EXPECT_EQ(givens, 27);

    // The seed boxes are the permutations the random source gives after the same seed.
    RandomSource again;
    // The three shuffles must be drawn in box order and with the same 2000 exchanges, or the
    // numbers fall out of step with the constructor's.
    setRandomSeed(again, 1234);
    for (int b = 0; b < 3; ++b) {
        const std::int16_t* digits = shuffledRange(again, 1, 9, 2000);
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
    // 0 and -5 dig nothing. 81 cannot be reached, since an empty grid has many solutions, so there
    // the marks must run out.
    const Case cases[] = {{0, 1}, {-5, 2}, {45, 3}, {47, 4}, {60, 5}, {81, 6}};
    RandomSource random;
    for (const Case& c : cases) {
        setRandomSeed(random, c.seed);
        Generator g(random);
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
        // An open mark left over means dig stopped because it had removed enough: 45 dug leaves 36
        // digits. With none open, each cell was either removed or found needed, so the needed
        // marks match the digits that stay.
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
    RandomSource random;
    for (unsigned seed = 100; seed < 160; ++seed) {
        setRandomSeed(random, seed);
        Generator g(random);
        // Drawn after the Generator has taken its numbers, the order that newPuzzle follows too.
        // For 45 the result lies at most 2 away, from 43 to 47.
        const std::int32_t count = digCount(random, 45, false);
        ASSERT_GE(count, 43);
        ASSERT_LE(count, 47);
        g.dig(count);
        EXPECT_EQ(countSolutions(g.cells), 1) << seed;
        bool ranOut =
            std::none_of(std::begin(g.marks), std::end(g.marks), [](const DigMark& m) { return m.isOpen(); });
        // Only a dig that stopped with marks still open must have removed exactly count cells.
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
    // markNeeded asks for no particular state before it: even a Removed mark becomes Needed.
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
    // 0 and below give 45 with or without debug. Above 45 the flag decides: 60 falls back to 45
    // without it and stays 60 with it.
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
    RandomSource random;
    for (const Case& c : cases) {
        setRandomSeed(random, c.seed);
        Generator g(random);
        g.dig(digCount(random, c.reduceNumber, c.debug));

        // Old content that must vanish: a player's 1 and eighty givens of 2. A cell that newPuzzle
        // left alone would show up in the digits or in the given flags.
        TestGrid puzzle("+1" + std::string(80, '2'));
        // Seeding again restarts the numbers, so newPuzzle draws the same ones as the Generator
        // and digCount above.
        setRandomSeed(random, c.seed);
        newPuzzle(random, c.reduceNumber, c.debug, puzzle.grid);
        EXPECT_EQ(digitsOf(puzzle.grid), digitsOf(g.cells)) << c.seed;
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(puzzle.grid[i].isGiven(), g.cells[i].digit() != 0) << c.seed << " cell " << i;
    }
}
