// Bit helpers of the solver: digit sets, unit positions and bit boards are all sets of bits.
#pragma once

#include <cstdint>

#include "model/cell.h"

// Exactly one bit set.
constexpr bool singleBit(std::uint32_t bits)
{
    return bits != 0 && (bits & (bits - 1)) == 0;
}

// More than one bit set.
constexpr bool severalBits(std::uint32_t bits)
{
    return (bits & (bits - 1)) != 0;
}

// The lowest bit set alone, 0 for none.
constexpr std::uint32_t lowestBit(std::uint32_t bits)
{
    return bits & (0u - bits);
}

// The place of the lowest bit set; bits must not be 0.
inline int lowestIndex(std::uint32_t bits)
{
    return __builtin_ctz(bits);
}
inline int lowestIndex64(std::uint64_t bits)
{
    return __builtin_ctzll(bits);
}

// Calls visit with the place of each bit set, lowest first.
template <class Visit> inline void eachBit(std::uint32_t bits, Visit visit)
{
    for (; bits != 0; bits &= bits - 1)
        visit(lowestIndex(bits));
}
template <class Visit> inline void eachBit64(std::uint64_t bits, Visit visit)
{
    for (; bits != 0; bits &= bits - 1)
        visit(lowestIndex64(bits));
}

// The number of bits set in each of the 512 sets of nine bits, looked up in the hot loops
// instead of counted.
struct NineBitCounts {
    std::uint8_t of[512];
    constexpr NineBitCounts() : of()
    {
        for (int s = 0; s < 512; ++s)
            of[s] = static_cast<std::uint8_t>(bitCount(s));
    }
};
constexpr NineBitCounts kNineBitCounts;

// The number of bits set.
inline int countBits(std::uint32_t bits)
{
    return bits < 512 ? kNineBitCounts.of[bits] : bitCount(static_cast<std::int32_t>(bits));
}

// The smallest digit of each digit set, 0 for the empty set: digitOf, looked up without a
// branch.
struct LowestDigits {
    std::int8_t of[512];
    constexpr LowestDigits() : of()
    {
        for (int s = 1; s < 512; ++s) {
            int d = 1;
            while (!(s & (1 << (d - 1))))
                ++d;
            of[s] = static_cast<std::int8_t>(d);
        }
    }
};
constexpr LowestDigits kLowestDigits;

inline std::int8_t lowestDigit(DigitSet set)
{
    return kLowestDigits.of[set & kAllDigits];
}

// A set of cells as bits, cell i at bit i % 64 of word i / 64.
struct CellMask {
    std::uint64_t words[2];

    void add(int cell) { words[cell / 64] |= std::uint64_t(1) << (cell % 64); }
    bool empty() const { return (words[0] | words[1]) == 0; }
};

// Calls visit with each cell of the set, in grid order.
template <class Visit> inline void eachCell(const CellMask& cells, Visit visit)
{
    eachBit64(cells.words[0], visit);
    eachBit64(cells.words[1], [&](int i) { visit(64 + i); });
}
