// The lanes of the working state: where the machine has SSE2, eight cells of a unit or of
// the grid are read side by side; elsewhere (the 32-bit Windows build, or a build with
// NUMPL_PLAIN_LANES) one by one. Both paths give the same results, and each helper holds
// its two paths together.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "solver/bits.h"

#if defined(__SSE2__) && !defined(NUMPL_PLAIN_LANES)
#define NUMPL_SSE2_LANES 1
#include <emmintrin.h>
#endif

// The arrays of the working state have this many entries, so that whole blocks of eight can
// be read; the seven after the 81 cells stay 0.
constexpr int kPaddedCells = 88;

#ifdef NUMPL_SSE2_LANES
// The entries of the first eight cells of a unit, side by side.
inline __m128i gatherEight(const DigitSet* v, const std::uint8_t* unit)
{
    // A row's cells lie in a row of the arrays too.
    if (unit[7] == unit[0] + 7)
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + unit[0]));
    return _mm_setr_epi16(static_cast<short>(v[unit[0]]), static_cast<short>(v[unit[1]]),
                          static_cast<short>(v[unit[2]]), static_cast<short>(v[unit[3]]),
                          static_cast<short>(v[unit[4]]), static_cast<short>(v[unit[5]]),
                          static_cast<short>(v[unit[6]]), static_cast<short>(v[unit[7]]));
}

// Bit k for each lane k that is all ones.
inline unsigned laneBits(__m128i lanes)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(lanes, _mm_setzero_si128())) & 0xFF);
}

inline __m128i eightOf(DigitSet value)
{
    return _mm_set1_epi16(static_cast<short>(value));
}
#endif

// Takes the digits `placed` out of the sets of the unit's empty cells; gives the positions
// (bit k for the unit's k-th cell) of the sets that changed.
inline unsigned takeFromUnit(DigitSet* cand, const DigitSet* bit, const std::uint8_t* unit, DigitSet placed)
{
    unsigned changed = 0;
    int k = 0;
#ifdef NUMPL_SSE2_LANES
    // The first eight sets without a branch, then the few cells that changed.
    const __m128i zero = _mm_setzero_si128();
    const __m128i gone = _mm_and_si128(_mm_and_si128(gatherEight(cand, unit), eightOf(placed)),
                                       _mm_cmpeq_epi16(gatherEight(bit, unit), zero));
    changed = ~laneBits(_mm_cmpeq_epi16(gone, zero)) & 0xFF;
    eachBit(changed, [&](int p) { cand[unit[p]] = static_cast<DigitSet>(cand[unit[p]] & ~placed); });
    k = 8;
#endif
    for (; k < 9; ++k) {
        const int i = unit[k];
        const DigitSet c = cand[i];
        const DigitSet gone = static_cast<DigitSet>(c & placed & -static_cast<int>(bit[i] == 0));
        cand[i] = static_cast<DigitSet>(c ^ gone);
        changed |= static_cast<unsigned>(gone != 0) << k;
    }
    return changed;
}

// Every set afresh: an empty cell gets the digits that none of its units holds (`units`,
// [kind][unit]), a filled cell all nine.
inline void freeCandidates(DigitSet* cand, const DigitSet* bit, const DigitSet units[3][9],
                           const std::uint8_t unitOf[3][81])
{
    int first = 0;
    int step = 1;
#ifdef NUMPL_SSE2_LANES
    // Row by row, its first eight cells side by side; the ninth cell of each row below.
    const __m128i all = eightOf(kAllDigits);
    const __m128i zero = _mm_setzero_si128();
    const __m128i columns = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units[kColumns]));
    for (int band = 0; band < 3; ++band) {
        const std::uint8_t* boxOf = unitOf[kBoxes] + band * 27;
        const DigitSet* box = units[kBoxes];
        const __m128i boxes = _mm_or_si128(
            columns, _mm_setr_epi16(static_cast<short>(box[boxOf[0]]), static_cast<short>(box[boxOf[1]]),
                                    static_cast<short>(box[boxOf[2]]), static_cast<short>(box[boxOf[3]]),
                                    static_cast<short>(box[boxOf[4]]), static_cast<short>(box[boxOf[5]]),
                                    static_cast<short>(box[boxOf[6]]), static_cast<short>(box[boxOf[7]])));
        for (int r = band * 3; r < band * 3 + 3; ++r) {
            const __m128i taken = _mm_or_si128(boxes, eightOf(units[kRows][r]));
            const __m128i empty =
                _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bit + r * 9)), zero);
            const __m128i sets = _mm_or_si128(_mm_andnot_si128(empty, all),
                                              _mm_and_si128(empty, _mm_andnot_si128(taken, all)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cand + r * 9), sets);
        }
    }
    first = 8;
    step = 9;
#endif
    for (int i = first; i < 81; i += step) {
        if (bit[i] != 0) {
            cand[i] = kAllDigits;
        } else {
            const DigitSet taken =
                static_cast<DigitSet>(units[kRows][unitOf[kRows][i]] | units[kColumns][unitOf[kColumns][i]] |
                                      units[kBoxes][unitOf[kBoxes][i]]);
            cand[i] = static_cast<DigitSet>(kAllDigits & ~taken);
        }
    }
}

// One unit read for the naked subsets and the hidden singles.
struct UnitReading {
    // The positions (bit k for the unit's k-th cell) of the cells with each number of
    // candidates; only the sizes asked for are written.
    std::uint16_t positions[10];
    // Positions of cells whose set another cell of the unit has too, or more: a naked
    // subset of size n needs n of them of that size.
    std::uint16_t paired;
    // The digits of the empty cells' sets seen once, and seen more than once.
    DigitSet once;
    DigitSet more;
};

inline void readUnit(UnitReading& r, const DigitSet* cand, const DigitSet* bit, const std::uint8_t* unit,
                     int from, int to)
{
#ifdef NUMPL_SSE2_LANES
    // The first eight cells side by side, the ninth on its own.
    const __m128i zero = _mm_setzero_si128();
    const __m128i c = gatherEight(cand, unit);
    const __m128i b = gatherEight(bit, unit);
    const __m128i m3 = eightOf(0x3333);
    __m128i n = _mm_sub_epi16(c, _mm_and_si128(_mm_srli_epi16(c, 1), eightOf(0x5555)));
    n = _mm_add_epi16(_mm_and_si128(n, m3), _mm_and_si128(_mm_srli_epi16(n, 2), m3));
    n = _mm_and_si128(_mm_add_epi16(n, _mm_srli_epi16(n, 4)), eightOf(0x0F0F));
    n = _mm_and_si128(_mm_add_epi16(n, _mm_srli_epi16(n, 8)), eightOf(0x1F));
    const int last = unit[8];
    const int lastSize = countBits(cand[last]);
    for (int size = from; size <= to; ++size)
        r.positions[size] =
            static_cast<std::uint16_t>(laneBits(_mm_cmpeq_epi16(n, eightOf(static_cast<DigitSet>(size)))) |
                                       (static_cast<unsigned>(lastSize == size) << 8));
    // Seen once and seen more combine in any order.
    __m128i once = _mm_and_si128(_mm_and_si128(c, _mm_cmpeq_epi16(b, zero)), eightOf(kAllDigits));
    __m128i more = zero;
    const __m128i o2 = _mm_srli_si128(once, 2);
    more = _mm_or_si128(_mm_or_si128(more, _mm_srli_si128(more, 2)), _mm_and_si128(once, o2));
    once = _mm_or_si128(once, o2);
    const __m128i o4 = _mm_srli_si128(once, 4);
    more = _mm_or_si128(_mm_or_si128(more, _mm_srli_si128(more, 4)), _mm_and_si128(once, o4));
    once = _mm_or_si128(once, o4);
    const __m128i o8 = _mm_srli_si128(once, 8);
    more = _mm_or_si128(_mm_or_si128(more, _mm_srli_si128(more, 8)), _mm_and_si128(once, o8));
    once = _mm_or_si128(once, o8);
    r.once = static_cast<DigitSet>(_mm_cvtsi128_si32(once));
    r.more = static_cast<DigitSet>(_mm_cvtsi128_si32(more));
    if (bit[last] == 0) {
        const DigitSet s = static_cast<DigitSet>(cand[last] & kAllDigits);
        r.more = static_cast<DigitSet>(r.more | (r.once & s));
        r.once = static_cast<DigitSet>(r.once | s);
    }
    // Each lane against the seven others, as rotations of the row of eight.
    const __m128i r1 = _mm_or_si128(_mm_srli_si128(c, 2), _mm_slli_si128(c, 14));
    __m128i same = _mm_cmpeq_epi16(c, r1);
    same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(c, 0x39)));
    same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(r1, 0x39)));
    same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(c, 0x4E)));
    same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(r1, 0x4E)));
    same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(c, 0x93)));
    same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(r1, 0x93)));
    const unsigned lastMatches = laneBits(_mm_cmpeq_epi16(c, eightOf(cand[last])));
    r.paired = static_cast<std::uint16_t>(laneBits(same) | lastMatches |
                                          (static_cast<unsigned>(lastMatches != 0) << 8));
#else
    // Every size, and every cell counted as paired: the caller then skips no size.
    (void)from;
    (void)to;
    for (std::uint16_t& p : r.positions)
        p = 0;
    r.paired = 0x1FF;
    r.once = 0;
    r.more = 0;
    for (int k = 0; k < 9; ++k) {
        const int i = unit[k];
        const int n = countBits(cand[i]);
        r.positions[n] = static_cast<std::uint16_t>(r.positions[n] | (1u << k));
        if (bit[i] == 0) {
            const DigitSet s = static_cast<DigitSet>(cand[i] & kAllDigits);
            r.more = static_cast<DigitSet>(r.more | (r.once & s));
            r.once = static_cast<DigitSet>(r.once | s);
        }
    }
#endif
}

// Among the blocks of eight cells that hold a cell of `within`: the cells whose set is a
// single digit, and the filled cells that still have a set.
inline void scanSingles(const DigitSet* cand, const DigitSet* bit, const CellMask& within, CellMask& single,
                        CellMask& filledWithSet)
{
    single = {{0, 0}};
    filledWithSet = {{0, 0}};
    for (int block = 0; block < kPaddedCells / 8; ++block) {
        const int word = (block * 8) / 64;
        const int shift = (block * 8) % 64;
        if (((within.words[word] >> shift) & 0xFF) == 0)
            continue;
        std::uint64_t singles = 0;
        std::uint64_t filled = 0;
#ifdef NUMPL_SSE2_LANES
        const __m128i zero = _mm_setzero_si128();
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cand + block * 8));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bit + block * 8));
        const __m128i noSet = _mm_cmpeq_epi16(c, zero);
        const __m128i lowCleared = _mm_and_si128(c, _mm_sub_epi16(c, eightOf(1)));
        singles = laneBits(_mm_andnot_si128(noSet, _mm_cmpeq_epi16(lowCleared, zero)));
        filled = ~laneBits(_mm_or_si128(noSet, _mm_cmpeq_epi16(b, zero))) & 0xFF;
#else
        for (int k = 0; k < 8; ++k) {
            const int i = block * 8 + k;
            singles |= static_cast<std::uint64_t>(singleBit(cand[i])) << k;
            filled |= static_cast<std::uint64_t>(bit[i] != 0 && cand[i] != 0) << k;
        }
#endif
        single.words[word] |= singles << shift;
        filledWithSet.words[word] |= filled << shift;
    }
}

// Whether an empty cell has no candidates.
inline bool anyDeadCell(const DigitSet* cand, const DigitSet* bit)
{
#ifdef NUMPL_SSE2_LANES
    const __m128i zero = _mm_setzero_si128();
    __m128i dead = zero;
    // The padding cells are empty without candidates too, so the last block stops at 81.
    for (int block = 0; block < 10; ++block) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cand + block * 8));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bit + block * 8));
        dead = _mm_or_si128(dead, _mm_and_si128(_mm_cmpeq_epi16(c, zero), _mm_cmpeq_epi16(b, zero)));
    }
    return _mm_movemask_epi8(dead) != 0 || (bit[80] == 0 && cand[80] == 0);
#else
    for (int i = 0; i < 81; ++i)
        if (bit[i] == 0 && cand[i] == 0)
            return true;
    return false;
#endif
}
