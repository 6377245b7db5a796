// The engine against the reference engine: identical ratings, counts, first solutions and
// generated puzzles on every input family. scripts/differential.sh runs many more.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/differential/differential.h"

namespace {

#ifdef NUMPL_SANITIZED
// Sanitized builds run much slower, so they get fewer cases: 60 per family instead of 500.
constexpr unsigned kCasesPerFamily = 60;
constexpr unsigned kSeedsPerReduceNumber = 1;
#else
constexpr unsigned kCasesPerFamily = 500;
constexpr unsigned kSeedsPerReduceNumber = 4;
#endif

}  // namespace

TEST(Differential, GeneratedPuzzlesForEveryReduceNumber)
{
    for (std::int32_t reduce = 1; reduce <= 81; ++reduce) {
        for (unsigned seed = 1; seed <= kSeedsPerReduceNumber; ++seed) {
            // Gives each pair its own value, since reduce stays far below 7919: seed 1 with reduce
            // 5 makes 7924, seed 2 with reduce 5 makes 15843.
            const std::string diff = differential::compareGenerated(seed * 7919u + reduce, reduce);
            EXPECT_EQ(diff, "");
        }
    }
}

TEST(Differential, RandomFamilies)
{
    // Starts at kSparseSolvable, so a family numbered below it is not run by this test.
    for (int family = differential::kSparseSolvable; family < differential::kFamilies; ++family) {
        for (unsigned seed = 0; seed < kCasesPerFamily; ++seed) {
            const std::string diff = differential::compareCase(family, seed);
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
    // A file that yields no puzzles would run the loop zero times and pass; this count makes that
    // a failure.
    EXPECT_GT(puzzles, 5);
}
