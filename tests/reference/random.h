// The two random sources as they were, over the C library's rand(): on Linux the engine's
// own generator must draw exactly what they draw.
#pragma once

#include <cstdint>

namespace reference {

std::int16_t randomBelow(std::int16_t n);
const std::int16_t* shuffledRange(std::int16_t lo, std::int16_t hi, std::int32_t swaps);

// Makes both sources seed rand() with this value instead of the calendar time when they
// first run, so that a run can be repeated. Also re-arms both first-call seedings.
void setRandomSeed(unsigned seed);

}  // namespace reference
