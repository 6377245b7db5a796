// A complete search that only counts: how many solutions a grid of digits has, up to a
// limit, and one of them. Much faster than the Solver's own searches, whose order of
// solutions it does not keep; the Solver uses it to skip branches without a solution.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/digits.h"

// digits: the 81 digits as bits (0 empty). Counts up to limit solutions; when any,
// `first`, unless null, receives the first one this search found.
std::int32_t countUpTo(const DigitSet digits[81], std::int32_t limit, Digits* first);
// The same on the given kind of lanes (countUpTo takes the chosen one).
template <class L> std::int32_t countUpToWith(const DigitSet digits[81], std::int32_t limit, Digits* first);
