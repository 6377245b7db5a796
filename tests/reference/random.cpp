// Random sources over the one shared rand() generator.
#include "tests/reference/random.h"

#include <cstdlib>
#include <ctime>

namespace reference {

namespace {

// Each source seeds the one rand() on its own first call, so the source that starts second reseeds
// a generator the other has already drawn from.
std::uint8_t belowNeedsSeed = 1;
std::uint8_t rangeNeedsSeed = 1;
bool fixedSeed = false;
unsigned seedValue = 0;

std::int16_t rangeBuffer[100];

void seedGenerator()
{
    std::srand(fixedSeed ? seedValue : static_cast<unsigned>(std::time(nullptr)));
}

}  // namespace

void setRandomSeed(unsigned seed)
{
    fixedSeed = true;
    seedValue = seed;
    belowNeedsSeed = 1;
    rangeNeedsSeed = 1;
}

std::int16_t randomBelow(std::int16_t n)
{
    if (belowNeedsSeed) {
        seedGenerator();
        belowNeedsSeed = 0;
    }
    // Drawn before n is checked, so a call with n below 1 still advances the sequence by one
    // number.
    const int r = std::rand();
    if (n < 1)
        return 0;
    return static_cast<std::int16_t>(r % n);
}

// Returns rangeBuffer itself, which the next successful call refills, or null for more than 100
// values.
const std::int16_t* shuffledRange(std::int16_t lo, std::int16_t hi, std::int32_t swaps)
{
    const std::int32_t count = static_cast<std::int32_t>(hi) - lo + 1;
    if (rangeNeedsSeed) {
        seedGenerator();
        rangeNeedsSeed = 0;
    }
    if (count > 100)
        return nullptr;
    for (std::int32_t i = 0; i < count; ++i)
        rangeBuffer[i] = static_cast<std::int16_t>(lo + i);
    for (std::int32_t i = 0; i < swaps; ++i) {
        // The exchanges always act on the first nine positions, the range 1 to 9 asked for.
        const int p = std::rand() % 9;
        // Separate statements fix the order of the two draws. A swap uses up two numbers even when
        // p equals q.
        const int q = std::rand() % 9;
        const std::int16_t t = rangeBuffer[p];
        rangeBuffer[p] = rangeBuffer[q];
        rangeBuffer[q] = t;
    }
    return rangeBuffer;
}

}  // namespace reference
