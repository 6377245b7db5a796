// The engine against the reference engine: identical ratings, counts, first solutions and
// generated puzzles on every input family. scripts/differential.sh runs many more.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/differential/differential.h"
#include "tests/engine/fixtures.h"

namespace {

#ifdef NUMPL_SANITIZED
// Per family of random cases: the five families make 300 cases here and 2500 in the other branch.
constexpr unsigned kCasesPerFamily = 60;
constexpr unsigned kSeedsPerReduceNumber = 1;
#else
constexpr unsigned kCasesPerFamily = 500;
// With 81 reduce numbers this gives 324 generated puzzles.
constexpr unsigned kSeedsPerReduceNumber = 4;
#endif

}  // namespace

TEST(Differential, GeneratedPuzzlesForEveryReduceNumber)
{
    for (std::int32_t reduce = 1; reduce <= 81; ++reduce) {
        for (unsigned seed = 1; seed <= kSeedsPerReduceNumber; ++seed) {
            // The reduce number stays below 7919, so no two pairs share a seed: seed 2 with reduce
            // 5 gives 15843.
            const std::string diff = differential::compareGenerated(seed * 7919u + reduce, reduce);
            EXPECT_EQ(diff, "");
        }
    }
}

TEST(Differential, RandomFamilies)
{
    // Starts past kGenerated, which randomCase does not build and the test above covers.
    for (int family = differential::kSparseSolvable; family < differential::kFamilies; ++family) {
        for (unsigned seed = 0; seed < kCasesPerFamily; ++seed) {
            const std::string diff = differential::compareCase(family, seed);
            // Family and seed fix the whole case, so the printed pair is enough to run it again.
            EXPECT_EQ(diff, "") << differential::familyName(family) << " case " << seed;
        }
    }
}

TEST(Differential, CliSample)
{
    std::ifstream in(NUMPL_TEST_DATA "/cli_sample.txt");
    int puzzles = 0;
    for (const std::string& digits : differential::puzzleLines(in)) {
        EXPECT_EQ(differential::compareJobs(digits), "");
        ++puzzles;
    }
    // An unopened file yields no lines and the loop would pass without comparing anything, so at
    // least six puzzles are required.
    EXPECT_GT(puzzles, 5);
}

// The grid checks that the reference's searches stand on.
TEST(ReferenceGridChecks, HasContradiction)
{
    TestGrid g;
    for (int i = 0; i < 81; ++i)
        g.grid[i].setCandidates(511);
    EXPECT_FALSE(reference::hasContradiction(g)) << "empty grid, all candidates";

    g.grid[10].setCandidates(0);
    EXPECT_TRUE(reference::hasContradiction(g)) << "an empty cell without candidates";
    // Restored so that the next check can fail only through the repeated digit.
    g.grid[10].setCandidates(511);

    // These two cells share box 0 but neither row nor column, so only the box check can find the
    // clash.
    g.grid.at(0, 0).setGiven(5);
    g.grid.at(2, 2).setGiven(5);
    EXPECT_TRUE(reference::hasContradiction(g)) << "a digit twice in a box";
    g.grid.at(2, 2).setGiven(0);

    // Row 4: six digits and three empty cells whose sets together offer only two digits.
    TestGrid row("000000000000000000000000000000000000123456000000000000000000000000000000000000000");
    for (int i = 0; i < 81; ++i)
        row.grid[i].setCandidates(511);
    // Bit d-1 stands for digit d, so the three empty cells offer 7 and 8. No cell lacks
    // candidates; only counting their union, two digits for three cells, shows the contradiction.
    for (int c = 0; c < 9; ++c)
        row.grid.at(4, c).setCandidates(c < 6 ? 0 : (1 << 6 | 1 << 7));
    EXPECT_TRUE(reference::hasContradiction(row)) << "three empty cells, two digits offered";
    // The last cell now offers only 9, which makes the union 7, 8 and 9.
    row.grid.at(4, 8).setCandidates(1 << 8);
    EXPECT_FALSE(reference::hasContradiction(row)) << "three empty cells, three digits offered";
}

TEST(ReferenceGridChecks, CopyGrid)
{
    // The plus marks the digit before it as given and takes no cell: 5, 3 and 79 zeros fill 81.
    TestGrid source("5+3" + std::string(79, '0'));
    TestGrid dest;
    for (int i = 0; i < 81; ++i) {
        dest.grid[i].setMemo("77");
        // Any value but 511 will do, so that the loop below proves the copy resets candidates.
        dest.grid[i].setCandidates(3);
    }
    reference::copyGrid(dest.grid, source);
    EXPECT_EQ(dest.grid[0].digit(), 5);
    EXPECT_TRUE(dest.grid[0].isGiven());
    EXPECT_STREQ(dest.grid[0].memo(), "") << "a given of the source empties the memo";
    EXPECT_EQ(dest.grid[1].digit(), 3);
    EXPECT_FALSE(dest.grid[1].isGiven());
    EXPECT_STREQ(dest.grid[1].memo(), "77") << "a player's digit keeps the destination's memo";
    EXPECT_STREQ(dest.grid[2].memo(), "77");
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(dest.grid[i].candidates(), 511);
    EXPECT_EQ(source.grid[1].digit(), 3);
}
