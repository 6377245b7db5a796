// The random source: its generator against Linux's rand(), its seeding and its two draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "generator/random.h"

namespace {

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

// The first numbers after seeding a source as srand would be seeded.
std::vector<std::int32_t> firstNumbers(unsigned seed, int n)
{
    RandomSource random;
    random.seed(seed);
    std::vector<std::int32_t> numbers(n);
    for (std::int32_t& x : numbers)
        x = random.next();
    return numbers;
}

}  // namespace

// A seed's puzzles are those that glibc's rand() gives on Linux, the book's among them: the
// generator must draw its numbers, for every kind of seed.
TEST(RandomSource, DrawsWhatLinuxRandDrawsForTheSameSeed)
{
#if defined(__GLIBC__)
    // Small seeds; Schrage's constants and the modulus, where the seeding's arithmetic
    // turns; from 2^31 on, where the seed starts below zero; the calendar time of a game's
    // first New, then and now; and some at random.
    std::vector<unsigned> seeds = {
        0u,          1u,          2u,          3u,          5u,          7u,          9u,
        11u,         42u,         99u,         1234u,       2024u,       65535u,      65536u,
        127772u,     127773u,     127774u,     2147483646u, 2147483647u, 2147483648u, 2147483649u,
        3000000000u, 4294967294u, 4294967295u, 1000000000u, 1577836800u, 1766600000u, 2000000000u};
    seeds.push_back(static_cast<unsigned>(std::time(nullptr)));
    std::mt19937 more(23);
    for (int k = 0; k < 16; ++k)
        seeds.push_back(static_cast<unsigned>(more()));
    constexpr int kDraws = 100000;
    for (unsigned seed : seeds) {
        const std::vector<std::int32_t> ours = firstNumbers(seed, kDraws);
        std::srand(seed);
        int differ = -1;
        for (int i = 0; i < kDraws && differ < 0; ++i)
            if (ours[i] != std::rand())
                differ = i;
        EXPECT_EQ(differ, -1) << "seed " << seed << ": draw " << differ << " differs";
    }
#else
    GTEST_SKIP() << "rand() here is not glibc's";
#endif
}

TEST(RandomSource, DrawsAndRanges)
{
    RandomSource random;
    setRandomSeed(random, 5);
    EXPECT_EQ(randomBelow(random, 1), 0);
    EXPECT_EQ(randomBelow(random, 1000), firstNumbers(5, 2)[1] % 1000) << "n = 1 still draws one number";
    EXPECT_EQ(randomBelow(random, 0), 0);
    EXPECT_EQ(randomBelow(random, -3), 0);

    setRandomSeed(random, 9);
    const std::int16_t* plain = shuffledRange(random, 1, 9, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(plain[i], i + 1);
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(isPermutation(shuffledRange(random, 1, 9, 2000)));
    EXPECT_EQ(shuffledRange(random, 0, 100, 10), nullptr) << "101 numbers";
    const std::int16_t* hundred = shuffledRange(random, 1, 100, 0);
    ASSERT_NE(hundred, nullptr);
    EXPECT_EQ(hundred[99], 100);
    EXPECT_EQ(shuffledRange(random, 1, 9, 0), hundred) << "one buffer in the source";

    // Two exchanges of the first nine: each takes two numbers, p then q.
    setRandomSeed(random, 77);
    const std::vector<std::int32_t> x = firstNumbers(77, 4);
    std::int16_t expected[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::swap(expected[x[0] % 9], expected[x[1] % 9]);
    std::swap(expected[x[2] % 9], expected[x[3] % 9]);
    const std::int16_t* two = shuffledRange(random, 1, 9, 2);
    EXPECT_TRUE(std::equal(expected, expected + 9, two));
}

// Each draw seeds the generator when it first runs, so the cells dug start again from the
// seed's first number after the seed boxes have drawn theirs: seeded puzzles rely on it.
TEST(RandomSource, EachDrawSeedsOnItsFirstRun)
{
    const std::vector<std::int32_t> x = firstNumbers(1234, 8);
    RandomSource random;
    setRandomSeed(random, 1234);
    shuffledRange(random, 1, 9, 3);  // x[0] to x[5]
    EXPECT_EQ(randomBelow(random, 30000), x[0] % 30000);
    EXPECT_EQ(randomBelow(random, 30000), x[1] % 30000);
    shuffledRange(random, 1, 9, 0);
    EXPECT_EQ(randomBelow(random, 30000), x[2] % 30000) << "seeded once only";

    // The seed set again re-arms both.
    setRandomSeed(random, 1234);
    EXPECT_EQ(randomBelow(random, 30000), x[0] % 30000);
    std::int16_t expected[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::swap(expected[x[0] % 9], expected[x[1] % 9]);
    const std::int16_t* one = shuffledRange(random, 1, 9, 1);
    EXPECT_TRUE(std::equal(expected, expected + 9, one));

    // Without a seed set, the calendar time seeds it.
    const unsigned before = static_cast<unsigned>(std::time(nullptr));
    RandomSource clock;
    const std::int16_t drawn = randomBelow(clock, 30000);
    const unsigned after = static_cast<unsigned>(std::time(nullptr));
    bool fromClock = false;
    for (unsigned t = before; t <= after; ++t)
        fromClock = fromClock || drawn == firstNumbers(t, 1)[0] % 30000;
    EXPECT_TRUE(fromClock);
}
