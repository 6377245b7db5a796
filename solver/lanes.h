// The lanes of the working state: eight cells of a unit or of the grid read side by side,
// as one value of eight 16-bit lanes. In the SSE2 build the value is an SSE2 register; in
// the plain build eight plain numbers, one by one, with the operations the helpers below
// need, so that each helper is written once, on the value. Both give the same results,
// but for the one operation that only spares work (lanesRepeatedWith): one by one, it
// costs more than it spares, and the plain lanes give every lane.
//
// Only the files that the lanes shape include this, last of all their headers: a file is
// built for one kind of lanes (NUMPL_THIS_LANES_SSE2 tells which where the program carries
// both, see solver/lane_choice.h), and the SSE2 build of a 32-bit program has its code
// from here on made for SSE2, which must not reach the inline functions of the headers
// before, shared with the plain build.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/grid.h"
#include "solver/bits.h"
#include "solver/lane_choice.h"
#include "solver/work_state.h"

#if defined(NUMPL_HAS_SSE2_LANES) && defined(NUMPL_HAS_PLAIN_LANES)
#ifndef NUMPL_THIS_LANES_SSE2
#error "a file built for both kinds of lanes is built with NUMPL_THIS_LANES_SSE2 0 or 1"
#endif
#elif defined(NUMPL_HAS_SSE2_LANES)
#define NUMPL_THIS_LANES_SSE2 1
#else
#define NUMPL_THIS_LANES_SSE2 0
#endif

#if NUMPL_THIS_LANES_SSE2
#define NUMPL_SSE2_LANES 1
#ifndef __SSE2__
// Run only where CPUID found SSE2 (sse2LanesChosen).
#pragma GCC target("sse2")
#endif
#include <emmintrin.h>
#define NUMPL_LANES_NAMESPACE sse2Lanes
using ThisLanes = Sse2Lanes;
#else
#define NUMPL_LANES_NAMESPACE plainLanes
using ThisLanes = PlainLanes;
#endif

// Each kind in a namespace of its own, so that the two builds of one helper never meet.
namespace NUMPL_LANES_NAMESPACE {

// Eight 16-bit lanes. A comparison gives all ones in a lane where it holds, 0 elsewhere.
//
//   lane:   0   1   2   3   4   5   6   7
//   cell:  u0  u1  u2  u3  u4  u5  u6  u7    (the first eight of a unit or of a block)
struct Lanes {
#ifdef NUMPL_SSE2_LANES
    __m128i v;

    static Lanes all(DigitSet value)
    {
#if defined(NUMPL_BOTH_LANES)
        // As a 32-bit word of two lanes: GCC moves a 16-bit value into the register through
        // memory on a 32-bit processor, a narrow store that the wide load must wait for.
        return {_mm_set1_epi32(static_cast<int>(value * 0x10001u))};
#else
        return {_mm_set1_epi16(static_cast<short>(value))};
#endif
    }
    static Lanes load(const DigitSet* p)
    {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
    }
    // p[at[0]] to p[at[7]].
    static Lanes gather(const DigitSet* p, const std::uint8_t* at)
    {
        // A row's cells lie in a row of the arrays too.
        if (at[7] == at[0] + 7)
            return load(p + at[0]);
        return {_mm_setr_epi16(static_cast<short>(p[at[0]]), static_cast<short>(p[at[1]]),
                               static_cast<short>(p[at[2]]), static_cast<short>(p[at[3]]),
                               static_cast<short>(p[at[4]]), static_cast<short>(p[at[5]]),
                               static_cast<short>(p[at[6]]), static_cast<short>(p[at[7]]))};
    }
    void store(DigitSet* p) const
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    }

    Lanes operator&(Lanes o) const
    {
        return {_mm_and_si128(v, o.v)};
    }
    Lanes operator|(Lanes o) const
    {
        return {_mm_or_si128(v, o.v)};
    }
    Lanes operator==(Lanes o) const
    {
        return {_mm_cmpeq_epi16(v, o.v)};
    }
    // The lanes of `o` where this one is 0.
    Lanes andNot(Lanes o) const
    {
        return {_mm_andnot_si128(v, o.v)};
    }
    // Bit k for each lane k whose top bit is set: the lanes a comparison holds in.
    unsigned bits() const
    {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(v, _mm_setzero_si128())) & 0xFF);
    }
    // Bit k for each lane k that holds `value`.
    unsigned lanesEqualTo(DigitSet value) const
    {
        return (*this == all(value)).bits();
    }
    // For each value s from `from` to `to`, bit k of byValue[s] for each lane k that holds s,
    // and bit 8 when `ninth` is s.
    void lanesByValue(std::uint16_t* byValue, int from, int to, int ninth) const
    {
        for (int s = from; s <= to; ++s)
            byValue[s] = static_cast<std::uint16_t>(lanesEqualTo(static_cast<DigitSet>(s)) |
                                                    static_cast<unsigned>(ninth == s) << 8);
    }
    // Bit k for each lane k that is not 0.
    unsigned nonZeroLanes() const
    {
        return ~lanesEqualTo(0) & 0xFF;
    }
    bool anyZeroLane() const
    {
        return _mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_setzero_si128())) != 0;
    }
    // Whether some lane of the `blocks` blocks of eight is 0 in both a and b: gathered
    // without a branch, as such a lane is rare and a branch for each block mispredicts.
    static bool anyZeroInBoth(const DigitSet* a, const DigitSet* b, int blocks)
    {
        const __m128i zero = _mm_setzero_si128();
        __m128i found = zero;
        for (int block = 0; block < blocks; ++block)
            found = _mm_or_si128(found, _mm_cmpeq_epi16(_mm_or_si128(load(a + block * 8).v, load(b + block * 8).v), zero));
        return _mm_movemask_epi8(found) != 0;
    }
    // Bit k for each lane k with exactly one bit set.
    unsigned singleBitLanes() const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i lowCleared = _mm_and_si128(v, _mm_sub_epi16(v, _mm_set1_epi16(1)));
        return Lanes{_mm_andnot_si128(_mm_cmpeq_epi16(v, zero), _mm_cmpeq_epi16(lowCleared, zero))}.bits();
    }

    // The number of bits set in each lane, by pairwise sums of ever wider bit fields.
    Lanes bitCounts() const
    {
        const __m128i m3 = _mm_set1_epi16(0x3333);
        __m128i n = _mm_sub_epi16(v, _mm_and_si128(_mm_srli_epi16(v, 1), _mm_set1_epi16(0x5555)));
        n = _mm_add_epi16(_mm_and_si128(n, m3), _mm_and_si128(_mm_srli_epi16(n, 2), m3));
        n = _mm_and_si128(_mm_add_epi16(n, _mm_srli_epi16(n, 4)), _mm_set1_epi16(0x0F0F));
        return {_mm_and_si128(_mm_add_epi16(n, _mm_srli_epi16(n, 8)), _mm_set1_epi16(0x1F))};
    }
    // Of the lanes where `where` is all ones: the bits set in any (`once`), and those set in
    // two or more (`more`), folded over halves, quarters and pairs of lanes: they combine
    // in any order.
    void seenOnceAndMore(Lanes where, DigitSet& once, DigitSet& more) const
    {
        __m128i o = _mm_and_si128(v, where.v);
        __m128i m = _mm_setzero_si128();
        const __m128i o2 = _mm_srli_si128(o, 2);
        m = _mm_or_si128(_mm_or_si128(m, _mm_srli_si128(m, 2)), _mm_and_si128(o, o2));
        o = _mm_or_si128(o, o2);
        const __m128i o4 = _mm_srli_si128(o, 4);
        m = _mm_or_si128(_mm_or_si128(m, _mm_srli_si128(m, 4)), _mm_and_si128(o, o4));
        o = _mm_or_si128(o, o4);
        const __m128i o8 = _mm_srli_si128(o, 8);
        m = _mm_or_si128(_mm_or_si128(m, _mm_srli_si128(m, 8)), _mm_and_si128(o, o8));
        o = _mm_or_si128(o, o8);
        once = static_cast<DigitSet>(_mm_cvtsi128_si32(o));
        more = static_cast<DigitSet>(_mm_cvtsi128_si32(m));
    }
    // Bit k for each lane k whose value another lane or the ninth value holds too, and bit
    // 8 when a lane holds the ninth; perhaps more bits than that. Each lane against the
    // seven others, as rotations of the row of eight.
    unsigned lanesRepeatedWith(DigitSet ninth) const
    {
        const __m128i r1 = _mm_or_si128(_mm_srli_si128(v, 2), _mm_slli_si128(v, 14));
        __m128i same = _mm_cmpeq_epi16(v, r1);
        same = _mm_or_si128(same, _mm_cmpeq_epi16(v, _mm_shuffle_epi32(v, 0x39)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(v, _mm_shuffle_epi32(r1, 0x39)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(v, _mm_shuffle_epi32(v, 0x4E)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(v, _mm_shuffle_epi32(r1, 0x4E)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(v, _mm_shuffle_epi32(v, 0x93)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(v, _mm_shuffle_epi32(r1, 0x93)));
        const unsigned ninthMatches = lanesEqualTo(ninth);
        return Lanes{same}.bits() | ninthMatches | static_cast<unsigned>(ninthMatches != 0) << 8;
    }
#else
    std::uint16_t v[8];

    // Written out lane by lane rather than as a loop, so that the compiler keeps the lanes
    // in registers.
    template <class Lane> static Lanes each(Lane lane)
    {
        return {{static_cast<std::uint16_t>(lane(0)), static_cast<std::uint16_t>(lane(1)),
                 static_cast<std::uint16_t>(lane(2)), static_cast<std::uint16_t>(lane(3)),
                 static_cast<std::uint16_t>(lane(4)), static_cast<std::uint16_t>(lane(5)),
                 static_cast<std::uint16_t>(lane(6)), static_cast<std::uint16_t>(lane(7))}};
    }
    static Lanes all(DigitSet value)
    {
        return each([&](int) { return value; });
    }
    static Lanes load(const DigitSet* p)
    {
        return each([&](int k) { return p[k]; });
    }
    static Lanes gather(const DigitSet* p, const std::uint8_t* at)
    {
        return each([&](int k) { return p[at[k]]; });
    }
    void store(DigitSet* p) const
    {
        for (int k = 0; k < 8; ++k)
            p[k] = v[k];
    }

    Lanes operator&(Lanes o) const
    {
        return each([&](int k) { return v[k] & o.v[k]; });
    }
    Lanes operator|(Lanes o) const
    {
        return each([&](int k) { return v[k] | o.v[k]; });
    }
    Lanes operator==(Lanes o) const
    {
        return each([&](int k) { return v[k] == o.v[k] ? 0xFFFF : 0; });
    }
    Lanes andNot(Lanes o) const
    {
        return each([&](int k) { return ~v[k] & o.v[k]; });
    }
    unsigned bits() const
    {
        unsigned b = 0;
        for (int k = 0; k < 8; ++k)
            b |= static_cast<unsigned>(v[k] >> 15) << k;
        return b;
    }
    unsigned lanesEqualTo(DigitSet value) const
    {
        unsigned b = 0;
        for (int k = 0; k < 8; ++k)
            b |= static_cast<unsigned>(v[k] == value) << k;
        return b;
    }
    bool anyZeroLane() const
    {
        for (int k = 0; k < 8; ++k)
            if (v[k] == 0)
                return true;
        return false;
    }
    // Block by block, the first such lane ends the walk.
    static bool anyZeroInBoth(const DigitSet* a, const DigitSet* b, int blocks)
    {
        for (int block = 0; block < blocks; ++block)
            if ((load(a + block * 8) | load(b + block * 8)).anyZeroLane())
                return true;
        return false;
    }
    void lanesByValue(std::uint16_t* byValue, int from, int to, int ninth) const
    {
        for (int s = from; s <= to; ++s)
            byValue[s] = 0;
        for (int k = 0; k < 8; ++k)
            if (v[k] >= from && v[k] <= to)
                byValue[v[k]] = static_cast<std::uint16_t>(byValue[v[k]] | (1u << k));
        if (ninth >= from && ninth <= to)
            byValue[ninth] = static_cast<std::uint16_t>(byValue[ninth] | (1u << 8));
    }
    unsigned nonZeroLanes() const
    {
        unsigned b = 0;
        for (int k = 0; k < 8; ++k)
            b |= static_cast<unsigned>(v[k] != 0) << k;
        return b;
    }
    unsigned singleBitLanes() const
    {
        unsigned b = 0;
        for (int k = 0; k < 8; ++k)
            b |= static_cast<unsigned>(singleBit(v[k])) << k;
        return b;
    }
    Lanes bitCounts() const
    {
        return each([&](int k) { return countBits(v[k]); });
    }
    void seenOnceAndMore(Lanes where, DigitSet& once, DigitSet& more) const
    {
        once = 0;
        more = 0;
        for (int k = 0; k < 8; ++k) {
            const DigitSet s = static_cast<DigitSet>(v[k] & where.v[k]);
            more = static_cast<DigitSet>(more | (once & s));
            once = static_cast<DigitSet>(once | s);
        }
    }
    // All nine bits: one by one, comparing the lanes pair by pair costs more than the
    // subset walks it would spare.
    unsigned lanesRepeatedWith(DigitSet) const
    {
        return 0x1FF;
    }
#endif
};

// Four 32-bit lanes: four words of the count's bit boards side by side (solver/fast_count.cpp),
// and the count's two steps over all digits' words written on them. The plain build has
// the steps alone, word by word.
//
//   lane:   0   1   2   3
//   word:  w0  w1  w2  w3    (four words in a row of memory)
struct WordLanes {
#ifdef NUMPL_SSE2_LANES
    __m128i v;

    static WordLanes of(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3)
    {
        return {_mm_setr_epi32(static_cast<int>(w0), static_cast<int>(w1), static_cast<int>(w2),
                               static_cast<int>(w3))};
    }
    static WordLanes load(const std::uint32_t* p)
    {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
    }
    void store(std::uint32_t* p) const
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    }

    WordLanes operator&(WordLanes o) const
    {
        return {_mm_and_si128(v, o.v)};
    }
    WordLanes operator|(WordLanes o) const
    {
        return {_mm_or_si128(v, o.v)};
    }
    // The lanes of `o` where this one is 0.
    WordLanes andNot(WordLanes o) const
    {
        return {_mm_andnot_si128(v, o.v)};
    }
    // Bit k for each lane k that is not 0.
    unsigned nonZeroLanes() const
    {
        const __m128i zero = _mm_cmpeq_epi32(v, _mm_setzero_si128());
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(zero)) ^ 15);
    }
    // Bit k for each lane k that holds `value`.
    unsigned lanesEqualTo(std::uint32_t value) const
    {
        const __m128i same = _mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(value)));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(same)));
    }
    // Lane k of the result is lane Lk of this one.
    template <int L0, int L1, int L2, int L3> WordLanes picked() const
    {
        return {_mm_shuffle_epi32(v, _MM_SHUFFLE(L3, L2, L1, L0))};
    }
    // Lane k of the result is lane k + N of this one, 0 past the last.
    template <int N> WordLanes down() const
    {
        return {_mm_srli_si128(v, 4 * N)};
    }
    // The 27 words from p, three bands of each of nine digits (word 3 * digit + band), lose
    // the cells gone_b of their band; gives bit d for each digit that lost any. Digits 0 to
    // 7 as six of four lanes, which take the bands in turn; a lane that lost a cell sets its
    // bit, three bits to a digit. The ninth digit on its own.
    //
    //   four lanes k   0         1         2         3 to 5
    //   digit        0 0 0 1 | 1 1 2 2 | 2 3 3 3 | the same for digits 4 to 7
    //   band         0 1 2 0 | 1 2 0 1 | 2 0 1 2 |
    static std::uint32_t takeFromNineDigits(std::uint32_t* p, std::uint32_t gone0, std::uint32_t gone1,
                                            std::uint32_t gone2)
    {
        const WordLanes gone[3] = {of(gone0, gone1, gone2, gone0), of(gone1, gone2, gone0, gone1),
                                   of(gone2, gone0, gone1, gone2)};
        std::uint32_t lost = 0;
        for (int k = 0; k < 6; ++k) {
            const WordLanes x = load(p + 4 * k);
            lost |= (x & gone[k % 3]).nonZeroLanes() << (4 * k);
            gone[k % 3].andNot(x).store(p + 4 * k);
        }
        // The first bit of each digit's three, bit 3 * digit, then those eight bits side by
        // side: the product puts the three of each nine at bits 4 to 6 of its nine, with no
        // two partial products on one bit.
        const std::uint32_t first = (lost | lost >> 1 | lost >> 2) & 0x249249u;
        const std::uint32_t packed = first * 0x15u;
        std::uint32_t marks = (packed >> 4 & 7) | (packed >> 10 & 0x38) | (packed >> 16 & 0xC0);
        std::uint32_t* e = p + 24;
        marks |= static_cast<std::uint32_t>(((e[0] & gone0) | (e[1] & gone1) | (e[2] & gone2)) != 0) << 8;
        e[0] &= ~gone0;
        e[1] &= ~gone1;
        e[2] &= ~gone2;
        return marks;
    }
    // Whether the 27 words from p, three bands of each of nine digits, together hold every
    // cell of each band (`band`, all its cells). The 24 words of digits 0 to 7 as six of
    // four lanes; those three apart hold the same bands in the same lanes, and the picks
    // and shifts bring each band to one lane.
    static bool everyBandFull(const std::uint32_t* p, std::uint32_t band)
    {
        const WordLanes a0 = load(p) | load(p + 12);      // bands 0 1 2 0
        const WordLanes a1 = load(p + 4) | load(p + 16);  // bands 1 2 0 1
        const WordLanes a2 = load(p + 8) | load(p + 20);  // bands 2 0 1 2
        WordLanes any = a0 | a0.down<3>();
        any = any | a1.picked<2, 0, 1, 3>();
        any = any | a1.down<2>();
        any = any | a2.picked<1, 2, 0, 3>();
        any = any | a2.down<1>();
        any = any | of(p[24], p[25], p[26], 0);
        return (any.lanesEqualTo(band) & 7) == 7;
    }
#else
    // Digit by digit: one by one, four lanes' bits and their shuffles cost more than these
    // loops.
    static std::uint32_t takeFromNineDigits(std::uint32_t* p, std::uint32_t gone0, std::uint32_t gone1,
                                            std::uint32_t gone2)
    {
        std::uint32_t marks = 0;
        for (int d = 0; d < 9; ++d) {
            std::uint32_t* e = p + 3 * d;
            marks |= static_cast<std::uint32_t>(((e[0] & gone0) | (e[1] & gone1) | (e[2] & gone2)) != 0) << d;
            e[0] &= ~gone0;
            e[1] &= ~gone1;
            e[2] &= ~gone2;
        }
        return marks;
    }
    static bool everyBandFull(const std::uint32_t* p, std::uint32_t band)
    {
        std::uint32_t any0 = 0;
        std::uint32_t any1 = 0;
        std::uint32_t any2 = 0;
        for (int d = 0; d < 9; ++d) {
            any0 |= p[3 * d];
            any1 |= p[3 * d + 1];
            any2 |= p[3 * d + 2];
        }
        return (any0 & any1 & any2) == band;
    }
#endif
};

// Takes the digits `placed` out of the sets of the unit's empty cells; gives the positions
// (bit k for the unit's k-th cell) of the sets that changed.
inline unsigned takeFromUnit(DigitSet* cand, const DigitSet* bit, const std::uint8_t* unit, DigitSet placed)
{
    // The first eight sets without a branch, then the few cells that changed, then the ninth.
    const Lanes zero = Lanes::all(0);
    const Lanes gone = Lanes::gather(cand, unit) & Lanes::all(placed) & (Lanes::gather(bit, unit) == zero);
    unsigned changed = ~(gone == zero).bits() & 0xFF;
    eachBit(changed, [&](int p) { cand[unit[p]] = static_cast<DigitSet>(cand[unit[p]] & ~placed); });
    const int last = unit[8];
    const DigitSet c = cand[last];
    const DigitSet lastGone = static_cast<DigitSet>(c & placed & -static_cast<int>(bit[last] == 0));
    cand[last] = static_cast<DigitSet>(c ^ lastGone);
    changed |= static_cast<unsigned>(lastGone != 0) << 8;
    return changed;
}

// Every set afresh: an empty cell gets the digits that none of its units holds (`units`,
// [kind][unit]), a filled cell all nine.
inline void freeCandidates(DigitSet* cand, const DigitSet* bit, const DigitSet units[3][9],
                           const std::uint8_t unitOf[3][81])
{
    // Row by row, its first eight cells side by side; the ninth cell of each row below.
    const Lanes all = Lanes::all(kAllDigits);
    const Lanes zero = Lanes::all(0);
    const Lanes columns = Lanes::load(units[kColumns]);
    for (int band = 0; band < 3; ++band) {
        const Lanes boxes = columns | Lanes::gather(units[kBoxes], unitOf[kBoxes] + band * 27);
        for (int r = band * 3; r < band * 3 + 3; ++r) {
            const Lanes taken = boxes | Lanes::all(units[kRows][r]);
            const Lanes empty = Lanes::load(bit + r * 9) == zero;
            (empty.andNot(all) | (empty & taken.andNot(all))).store(cand + r * 9);
        }
    }
    for (int i = 8; i < 81; i += 9) {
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
    // Positions of cells whose set another cell of the unit has too, or more (all nine on
    // the plain lanes): a naked subset of size n needs n of them of that size.
    std::uint16_t paired;
    // The digits of the empty cells' sets seen once, and seen more than once.
    DigitSet once;
    DigitSet more;
};

// Inlined where it is called, with the sizes the caller asks for known there.
__attribute__((always_inline)) inline void readUnit(UnitReading& r, const DigitSet* cand, const DigitSet* bit,
                                                    const std::uint8_t* unit, int from, int to)
{
    // The first eight cells side by side, the ninth on its own.
    const Lanes c = Lanes::gather(cand, unit);
    const Lanes b = Lanes::gather(bit, unit);
    const int last = unit[8];
    c.bitCounts().lanesByValue(r.positions, from, to, countBits(cand[last]));
    c.seenOnceAndMore(b == Lanes::all(0), r.once, r.more);
    r.once = static_cast<DigitSet>(r.once & kAllDigits);
    r.more = static_cast<DigitSet>(r.more & kAllDigits);
    if (bit[last] == 0) {
        const DigitSet s = static_cast<DigitSet>(cand[last] & kAllDigits);
        r.more = static_cast<DigitSet>(r.more | (r.once & s));
        r.once = static_cast<DigitSet>(r.once | s);
    }
    r.paired = static_cast<std::uint16_t>(c.lanesRepeatedWith(cand[last]));
}

// Among the blocks of eight cells that hold a cell of `within`: the cells whose set is a
// single digit, and the filled cells that still have a set.
inline void scanSingles(const DigitSet* cand, const DigitSet* bit, const CellMask& within, CellMask& single,
                        CellMask& filledWithSet)
{
    single.setAll(0);
    filledWithSet.setAll(0);
    // A block of eight lies in one word of the masks. The last block holds cells 80 to
    // 87; those past the grid have no set and never count.
    static_assert(kCellWords * kCellWordBits >= kPaddedCells, "the masks hold every block");
    for (int block = 0; block < kPaddedCells / 8; ++block) {
        const int word = (block * 8) / kCellWordBits;
        const int shift = (block * 8) % kCellWordBits;
        if (((within.words[word] >> shift) & 0xFF) == 0)
            continue;
        const Lanes c = Lanes::load(cand + block * 8);
        const CellWord singles = c.singleBitLanes();
        const CellWord filled = c.nonZeroLanes() & Lanes::load(bit + block * 8).nonZeroLanes();
        single.words[word] |= singles << shift;
        filledWithSet.words[word] |= filled << shift;
    }
}

// Whether an empty cell has no candidates.
inline bool anyDeadCell(const DigitSet* cand, const DigitSet* bit)
{
    // A cell is dead where its set and its digit are both 0. The padding cells are empty
    // without candidates too, so the last block stops at 81.
    return Lanes::anyZeroInBoth(cand, bit, 10) || (bit[80] == 0 && cand[80] == 0);
}

}  // namespace NUMPL_LANES_NAMESPACE

namespace lanes = NUMPL_LANES_NAMESPACE;
