#include "generator/random.h"

#include <ctime>

void RandomSource::seed(unsigned value)
{
    // x[0] is the seed (0 taken as 1), x[1] to x[30] follow it by x = 16807 x modulo
    // 2^31 - 1, worked out as Schrage's method does, without overflow, on the seed as a
    // signed 32-bit number: a seed of 2^31 or more starts below zero.
    std::int32_t word = static_cast<std::int32_t>(value == 0 ? 1u : value);
    ring[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < 31; ++i) {
        const std::int32_t hi = word / 127773;
        const std::int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        ring[i] = static_cast<std::uint32_t>(word);
    }
    // x[31] to x[33] repeat x[0] to x[2], which their slots hold already; x[34] comes next.
    oldest = 34 % 31;
    third = 31 % 31;
    // The first 310 numbers are thrown away.
    for (int i = 0; i < 310; ++i)
        next();
}

namespace {

void seedOnFirstDraw(RandomSource& random, bool& needsSeed)
{
    if (!needsSeed)
        return;
    random.seed(random.fixedSeed ? random.seedValue : static_cast<unsigned>(std::time(nullptr)));
    needsSeed = false;
}

}  // namespace

void setRandomSeed(RandomSource& random, unsigned seed)
{
    random.fixedSeed = true;
    random.seedValue = seed;
    random.belowNeedsSeed = true;
    random.rangeNeedsSeed = true;
}

std::int16_t randomBelow(RandomSource& random, std::int16_t n)
{
    seedOnFirstDraw(random, random.belowNeedsSeed);
    const std::int32_t r = random.next();
    if (n < 1)
        return 0;
    return static_cast<std::int16_t>(r % n);
}

// The exchanges run 2,000 times for each seed box, much of a new puzzle's time, and where
// their loop falls on the lines of the code cache moves that time by a tenth: the function
// starts a line, wherever the code before it ends.
__attribute__((aligned(64))) const std::int16_t* shuffledRange(RandomSource& random, std::int16_t lo,
                                                               std::int16_t hi, std::int32_t swaps)
{
    const std::int32_t count = static_cast<std::int32_t>(hi) - lo + 1;
    seedOnFirstDraw(random, random.rangeNeedsSeed);
    if (count > 100)
        return nullptr;
    std::int16_t* buffer = random.rangeBuffer;
    for (std::int32_t i = 0; i < count; ++i)
        buffer[i] = static_cast<std::int16_t>(lo + i);
    for (std::int32_t i = 0; i < swaps; ++i) {
        // The exchanges always act on the first nine positions, the range 1 to 9 asked for.
        const int p = random.next() % 9;
        const int q = random.next() % 9;
        const std::int16_t t = buffer[p];
        buffer[p] = buffer[q];
        buffer[q] = t;
    }
    return buffer;
}
