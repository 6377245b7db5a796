// 81 digits, one for each cell of a grid: a puzzle, a solution, the digits a search starts
// from, index = row * 9 + column, 0 for an empty cell.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "model/cell.h"

struct Digits {
    // The sets of the digits 0 to 9, looked up: the solver's start takes every cell's set,
    // and a shift by a digit read from memory is slower.
    static constexpr DigitSet kBitOf[10] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

    // Left unset by `Digits d;`, as a buffer for a job to fill (a solver's start makes
    // several); `Digits{}` is empty.
    std::int8_t of[81];

    Digits() = default;
    // From an 81-character text: '1' to '9' a digit, anything else an empty cell, as is
    // every cell past the end of a shorter text.
    explicit Digits(const std::string& text);

    std::int8_t operator[](int cell) const { return of[cell]; }
    std::int8_t& operator[](int cell) { return of[cell]; }
    // The cell's digit as a digit set, the empty set for an empty cell.
    DigitSet bit(int cell) const { return kBitOf[of[cell]]; }
    // Every cell's digit as a digit set, as the count and the solver's start take them.
    void bitsInto(DigitSet bits[81]) const
    {
        for (int i = 0; i < 81; ++i)
            bits[i] = kBitOf[of[i]];
    }
    // The cells that hold a digit.
    std::int32_t count() const;
    // The digits as characters, '0' for an empty cell.
    std::string text() const;

    bool operator==(const Digits& other) const { return std::memcmp(of, other.of, sizeof of) == 0; }
    bool operator!=(const Digits& other) const { return !(*this == other); }
};
