// The random source of the generator and the Level search: a generator of its own, so that
// a seed gives the same numbers, and so the same puzzles, on every platform.
#pragma once

#include <cstdint>

// The additive feedback generator of degree 31 behind the GNU C library's rand() (x[n] =
// x[n-31] + x[n-3] modulo 2^32, each number x[n] >> 1), seeded as its srand seeds it: a seed
// gives on every platform the numbers, and so the puzzles, that rand() gives on Linux.
struct RandomSource {
    // x[n-31] to x[n-1], x[k] in slot k % 31: the next number replaces the oldest.
    std::uint32_t ring[31] = {};
    // Words, not bytes: a byte may alias any store, so a loop of draws would keep them in memory.
    std::int32_t oldest = 0;
    std::int32_t third = 0;  // slot of x[n-3]
    // Each of the two draws seeds the generator when it first runs (and again after
    // setRandomSeed), from the calendar time or from the seed set: the cells dug start from
    // the seed's first number again after the seed boxes have drawn theirs.
    bool belowNeedsSeed = true;
    bool rangeNeedsSeed = true;
    bool fixedSeed = false;
    unsigned seedValue = 0;
    std::int16_t rangeBuffer[100] = {};

    // As srand(value) before rand() on Linux.
    void seed(unsigned value);
    // As the next rand(): 0 to 2^31 - 1.
    std::int32_t next()
    {
        const std::uint32_t x = ring[oldest] + ring[third];
        ring[oldest] = x;
        oldest = oldest == 30 ? 0 : oldest + 1;
        third = third == 30 ? 0 : third + 1;
        return static_cast<std::int32_t>(x >> 1);
    }
};

// A number from 0 to n - 1 (0 when n < 1, which still draws one).
std::int16_t randomBelow(RandomSource& random, std::int16_t n);
// lo to hi in the source's buffer (nullptr past 100 numbers), the first nine positions
// exchanged `swaps` times.
const std::int16_t* shuffledRange(RandomSource& random, std::int16_t lo, std::int16_t hi, std::int32_t swaps);

// Makes both draws seed the generator with this value instead of the calendar time when
// they first run, so that a run can be repeated. Also re-arms both first-call seedings.
void setRandomSeed(RandomSource& random, unsigned seed);
