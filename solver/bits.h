// Bit helpers of the solver: digit sets, unit positions and bit boards are all sets of bits.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/tables.h"

// The small helpers of the hot loops. Where the program carries both kinds of lanes, the
// SSE2 build of the code that they shape is made for another target than these
// (solver/lanes.h), and GCC inlines a function into one of another target only where it
// must: there they say so. Elsewhere the compiler's own choice is the faster one.
#if defined(NUMPL_BOTH_LANES)
#define NUMPL_HOT_INLINE __attribute__((always_inline)) inline
#else
#define NUMPL_HOT_INLINE inline
#endif

// Exactly one bit set.
NUMPL_HOT_INLINE constexpr bool singleBit(std::uint32_t bits)
{
    return bits != 0 && (bits & (bits - 1)) == 0;
}

// More than one bit set.
NUMPL_HOT_INLINE constexpr bool severalBits(std::uint32_t bits)
{
    return (bits & (bits - 1)) != 0;
}

// The lowest bit set alone, 0 for none.
NUMPL_HOT_INLINE constexpr std::uint32_t lowestBit(std::uint32_t bits)
{
    return bits & (0u - bits);
}

// The place of the lowest bit set; bits must not be 0.
NUMPL_HOT_INLINE int lowestIndex(std::uint32_t bits)
{
    return __builtin_ctz(bits);
}
NUMPL_HOT_INLINE int lowestIndex64(std::uint64_t bits)
{
    return __builtin_ctzll(bits);
}

// Calls visit with the place of each bit set, lowest first.
template <class Visit> NUMPL_HOT_INLINE void eachBit(std::uint32_t bits, Visit visit)
{
    for (; bits != 0; bits &= bits - 1)
        visit(lowestIndex(bits));
}
template <class Visit> NUMPL_HOT_INLINE void eachBit64(std::uint64_t bits, Visit visit)
{
    for (; bits != 0; bits &= bits - 1)
        visit(lowestIndex64(bits));
}

// The number of bits set: a set of nine bits, as every digit set is, looked up (kTables); a
// wider one by pairwise sums of ever wider bit fields.
NUMPL_HOT_INLINE constexpr int countBits(std::uint32_t bits)
{
    if (bits < 512)
        return kTables.nineBitCount[bits];
    std::uint32_t v = bits - ((bits >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((v * 0x01010101u) >> 24);
}

// The smallest digit of the set, 0 for the empty set (kTables.lowestDigit, model/tables.h).
NUMPL_HOT_INLINE std::int8_t lowestDigit(DigitSet set)
{
    return kTables.lowestDigit[set & kAllDigits];
}

// A set of cells as bits, cell i at bit i % kCellWordBits of word i / kCellWordBits. The
// words are as wide as the machine's: a 32-bit processor would take a 64-bit word in two
// halves for every bit set, shifted or scanned.
#if UINTPTR_MAX > 0xFFFFFFFFu
using CellWord = std::uint64_t;
constexpr int kCellWords = 2;
#else
using CellWord = std::uint32_t;
constexpr int kCellWords = 3;
#endif
constexpr int kCellWordBits = 8 * static_cast<int>(sizeof(CellWord));
static_assert(kCellWords * kCellWordBits >= 81, "every cell has its bit");

struct CellMask {
    CellWord words[kCellWords];

    NUMPL_HOT_INLINE void add(int cell) { words[cell / kCellWordBits] |= CellWord(1) << (cell % kCellWordBits); }
#if UINTPTR_MAX > 0xFFFFFFFFu
    NUMPL_HOT_INLINE bool empty() const { return (words[0] | words[1]) == 0; }
    NUMPL_HOT_INLINE void setAll(CellWord to) { words[0] = words[1] = to; }
    // The cells of either set.
    NUMPL_HOT_INLINE CellMask with(const CellMask& o) const { return {{words[0] | o.words[0], words[1] | o.words[1]}}; }
#else
    NUMPL_HOT_INLINE bool empty() const { return (words[0] | words[1] | words[2]) == 0; }
    NUMPL_HOT_INLINE void setAll(CellWord to) { words[0] = words[1] = words[2] = to; }
    NUMPL_HOT_INLINE CellMask with(const CellMask& o) const
    {
        return {{words[0] | o.words[0], words[1] | o.words[1], words[2] | o.words[2]}};
    }
#endif
};

// Calls visit with each cell of the set, in grid order.
template <class Visit> NUMPL_HOT_INLINE void eachCell(const CellMask& cells, Visit visit)
{
#if UINTPTR_MAX > 0xFFFFFFFFu
    eachBit64(cells.words[0], visit);
    eachBit64(cells.words[1], [&](int i) { visit(64 + i); });
#else
    eachBit(cells.words[0], visit);
    eachBit(cells.words[1], [&](int i) { visit(32 + i); });
    eachBit(cells.words[2], [&](int i) { visit(64 + i); });
#endif
}
