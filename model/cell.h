// One square of a 9x9 grid and the 9-bit digit sets.
#pragma once

#include <cstdint>
#include <string>

#include "model/tables.h"

// Bit d-1 stands for digit d; 511 is the set of all nine digits.
using DigitSet = std::uint16_t;

constexpr DigitSet kAllDigits = 511;
constexpr int kMemoSize = 20;     // memo holder, NUL included
constexpr int kMemoMaxChars = 9;  // what every writer of a memo keeps

// Smallest digit of the set, 0 for the empty set.
inline std::int16_t digitOf(std::int16_t set)
{
    if (set == 0)
        return 0;
    return static_cast<std::int16_t>(__builtin_ctz(static_cast<std::uint16_t>(set)) + 1);
}

// The set of the one digit, the empty set for 0.
constexpr DigitSet digitBit(std::int16_t digit)
{
    return digit != 0 ? static_cast<DigitSet>(1u << (digit - 1)) : 0;
}

inline DigitSet allBut(std::int16_t digit)
{
    return static_cast<DigitSet>(kAllDigits - (1 << (digit - 1)));
}
// Digits of the set in ascending order.
std::string digitsText(std::int16_t set);

struct Cell {
    std::uint8_t given;
    std::int16_t row;
    std::int16_t col;
    char memo_[kMemoSize];
    DigitSet valueBit;
    DigitSet candidates_;

    Cell(std::int16_t row, std::int16_t col, std::int16_t digit);
    // An empty cell at the top left, for arrays of cells that place them afterwards.
    Cell() : Cell(0, 0, 0) {}

    void setGiven(std::int16_t digit);
    bool setValue(std::int16_t digit);
    std::int16_t digit() const { return kTables.lowestDigit[valueBit & kAllDigits]; }
    bool isEmpty() const { return valueBit == 0; }
    void clear();
    bool isGiven() const { return given != 0; }
    const char* memo() const { return memo_; }
    void setMemo(const char* text);
    DigitSet candidates() const { return candidates_; }
    void setCandidates(DigitSet set) { candidates_ = set; }
};
