// The game start as the game and the tools run it: the count, the rating when the count
// is one, the rating left for later otherwise, and the solution handed to the answer grid.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "solver/puzzle_start.h"
#include "solver/solver.h"

namespace {

// Digits with a player's digit ('+') among them, one solution.
const char* const kOneSolution =
    "+53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

std::string withDigit(std::string text, int index, char digit)
{
    text[index] = digit;
    return text;
}

}  // namespace

TEST(PuzzleStart, RatesOnlyAStartWithOneSolution)
{
    std::string twoSolutions = kSolvedGrid;
    for (int index : {3 * 9 + 5, 3 * 9 + 8, 4 * 9 + 5, 4 * 9 + 8})
        twoSolutions[index] = '0';
    struct Case {
        const char* what;
        std::string puzzle;
        std::int32_t count;
    };
    const Case cases[] = {
        {"one solution, a player's digit among the givens", kOneSolution, 1},
        {"a complete grid", kSolvedGrid, 1},
        {"a digit twice in a row", withDigit(kSolvedGrid, 1, '5'), 0},
        {"no solution, no unit shows it",
         withDigit("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", 2,
                   '1'),
         0},
        {"two solutions", twoSolutions, 2},
        {"an empty grid", std::string(81, '0'), 2},
    };
    for (const Case& c : cases) {
        TestGrid grid(c.puzzle);
        const std::string digits = digitsOf(grid);
        Solver rater(grid);
        rater.rate();

        PuzzleStart start = startPuzzle(grid);
        EXPECT_EQ(start.counted.count, c.count) << c.what;
        EXPECT_EQ(start.rated, c.count == 1) << c.what;
        Grid answer;
        start.copySolution(answer);
        if (c.count == 1) {
            EXPECT_TRUE(isSolved(answer)) << c.what;
        } else {
            EXPECT_EQ(digitsOf(answer), digits)
                << c.what << ": the puzzle, without the first of several";
        }
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(answer[i].isGiven(), digits[i] != '0') << c.what << " cell " << i;

        // The rating left for later is the rating the start would have made, made once.
        start.rate();
        start.rate();
        EXPECT_TRUE(start.rated) << c.what;
        EXPECT_EQ(start.rating.level, rater.rating.level) << c.what;
        EXPECT_EQ(start.rating.solvedSweep, rater.rating.solvedSweep) << c.what;
        EXPECT_EQ(start.rating.nums, rater.rating.nums) << c.what;
        EXPECT_EQ(digitsOf(grid), digits) << c.what << ": the grid is left alone";
    }
}

TEST(PuzzleStart, FirstOfSeveralFollowsTheSolversSearch)
{
    TestGrid empty(std::string(81, '0'));
    Solver counter(empty);
    counter.countSolutions();
    PuzzleStart start(empty);
    start.countSolutions(true);
    EXPECT_EQ(start.counted.count, 2);
    EXPECT_FALSE(start.rated) << "a count rates nothing";
    EXPECT_EQ(start.counted.solution.text(), counter.counted.solution.text());
    Grid first;
    start.copySolution(first);
    EXPECT_TRUE(isSolved(first));
}
