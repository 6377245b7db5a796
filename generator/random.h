// The two random sources over the standard library's rand().
#pragma once

#include <cstdint>

std::int16_t randomBelow(std::int16_t n);
const std::int16_t* shuffledRange(std::int16_t lo, std::int16_t hi, std::int32_t swaps);

// Makes both sources seed rand() with this value instead of the calendar time when they
// first run, so that a run can be repeated. Also re-arms both first-call seedings.
void setRandomSeed(unsigned seed);
