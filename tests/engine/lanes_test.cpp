// The Lanes and WordLanes values against lane-by-lane arithmetic: the SSE2 build and the
// plain build run the same cases, so both give what the helpers written on them expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <random>

#include "solver/lanes.h"

namespace {

using namespace lanes;  // the lanes of this build

using Eight = std::array<std::uint16_t, 8>;

// Counted one bit at a time, apart from the engine's count that the lanes use.
int setBits(unsigned value)
{
    return static_cast<int>(std::bitset<32>(value).count());
}

Eight of(Lanes lanes)
{
    DigitSet out[8];
    lanes.store(out);
    Eight e;
    for (int k = 0; k < 8; ++k)
        e[k] = out[k];
    return e;
}

Eight each(const std::function<int(int)>& lane)
{
    Eight e;
    for (int k = 0; k < 8; ++k)
        e[k] = static_cast<std::uint16_t>(lane(k));
    return e;
}

unsigned lanesWhere(const std::function<bool(int)>& holds)
{
    unsigned b = 0;
    for (int k = 0; k < 8; ++k)
        b |= static_cast<unsigned>(holds(k)) << k;
    return b;
}

}  // namespace

TEST(Lanes, EveryOperationWorksLaneByLane)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Small values in most rounds, so that lanes are 0, single bits and equal too.
        const unsigned range = round % 3 == 0 ? 0x10000u : 4u << (round % 5);
        DigitSet a[8];
        DigitSet b[8];
        for (int k = 0; k < 8; ++k) {
            a[k] = static_cast<DigitSet>(rng() % range);
            b[k] = static_cast<DigitSet>(rng() % range);
        }
        const Lanes x = Lanes::load(a);
        const Lanes y = Lanes::load(b);
        struct Case {
            const char* what;
            Eight got;
            Eight want;
        };
        const Case cases[] = {
            {"all", of(Lanes::all(a[3])), each([&](int) { return a[3]; })},
            {"&", of(x & y), each([&](int k) { return a[k] & b[k]; })},
            {"|", of(x | y), each([&](int k) { return a[k] | b[k]; })},
            {"==", of(x == y), each([&](int k) { return a[k] == b[k] ? 0xFFFF : 0; })},
            {"andNot", of(x.andNot(y)), each([&](int k) { return ~a[k] & b[k]; })},
            {"bitCounts", of(x.bitCounts()), each([&](int k) { return setBits(a[k]); })},
        };
        for (const Case& c : cases)
            EXPECT_EQ(c.got, c.want) << c.what;

        EXPECT_EQ(x.bits(), lanesWhere([&](int k) { return a[k] >> 15 != 0; }));
        EXPECT_EQ(x.lanesEqualTo(b[0]), lanesWhere([&](int k) { return a[k] == b[0]; }));
        EXPECT_EQ(x.nonZeroLanes(), lanesWhere([&](int k) { return a[k] != 0; }));
        EXPECT_EQ(x.anyZeroLane(), x.nonZeroLanes() != 0xFF);
        EXPECT_EQ(Lanes::anyZeroInBoth(a, b, 1), (x | y).anyZeroLane());
        EXPECT_EQ(x.singleBitLanes(), lanesWhere([&](int k) { return singleBit(a[k]); }));

        // Counts 2 to 5, the ninth value's as bit 8; the entries outside are left as they were.
        std::uint16_t byValue[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        const int ninthCount = round % 7;
        x.bitCounts().lanesByValue(byValue, 2, 5, ninthCount);
        for (int s = 0; s < 8; ++s) {
            const unsigned want = s >= 2 && s <= 5 ? lanesWhere([&](int k) { return setBits(a[k]) == s; }) |
                                                         static_cast<unsigned>(ninthCount == s) << 8
                                                   : 1;
            EXPECT_EQ(byValue[s], want) << "count " << s;
        }

        // The digits of the lanes where y is 0, seen in one lane or more and in two or more.
        DigitSet once = 0;
        DigitSet more = 0;
        for (int k = 0; k < 8; ++k) {
            if (b[k] != 0)
                continue;
            more = static_cast<DigitSet>(more | (once & a[k]));
            once = static_cast<DigitSet>(once | a[k]);
        }
        DigitSet gotOnce = 1;
        DigitSet gotMore = 1;
        x.seenOnceAndMore(y == Lanes::all(0), gotOnce, gotMore);
        EXPECT_EQ(gotOnce, once);
        EXPECT_EQ(gotMore, more);

        // At least the lanes that another lane or the ninth value repeats; exactly those on
        // SSE2.
        const DigitSet ninth = b[1];
        const unsigned repeated = lanesWhere([&](int k) {
                                      for (int j = 0; j < 8; ++j)
                                          if (j != k && a[j] == a[k])
                                              return true;
                                      return a[k] == ninth;
                                  }) |
                                  static_cast<unsigned>(x.lanesEqualTo(ninth) != 0) << 8;
        const unsigned got = x.lanesRepeatedWith(ninth);
        EXPECT_EQ(got & repeated, repeated);
#ifdef NUMPL_SSE2_LANES
        EXPECT_EQ(got, repeated);
#else
        EXPECT_EQ(got, 0x1FFu);
#endif

        // Gathered from a unit's cells, in a row of the arrays or scattered.
        DigitSet cells[kPaddedCells];
        for (DigitSet& c : cells)
            c = static_cast<DigitSet>(rng());
        const std::uint8_t row[8] = {18, 19, 20, 21, 22, 23, 24, 25};
        const std::uint8_t box[8] = {30, 31, 32, 39, 40, 41, 48, 49};
        EXPECT_EQ(of(Lanes::gather(cells, row)), each([&](int k) { return cells[row[k]]; }));
        EXPECT_EQ(of(Lanes::gather(cells, box)), each([&](int k) { return cells[box[k]]; }));
    }
}

TEST(Lanes, AZeroInBothIsFoundInAnyBlock)
{
    DigitSet a[80];
    DigitSet b[80];
    for (int i = 0; i < 80; ++i) {
        a[i] = static_cast<DigitSet>(i % 3 == 0 ? 0 : 1 << (i % 9));
        b[i] = static_cast<DigitSet>(i % 3 == 0 ? 1 : 0);
    }
    EXPECT_FALSE(Lanes::anyZeroInBoth(a, b, 10));
    for (int i = 0; i < 80; ++i) {
        SCOPED_TRACE(i);
        const DigitSet keptA = a[i];
        const DigitSet keptB = b[i];
        a[i] = 0;
        b[i] = 0;
        EXPECT_TRUE(Lanes::anyZeroInBoth(a, b, 10));
        EXPECT_EQ(Lanes::anyZeroInBoth(a, b, i / 8), false);
        a[i] = keptA;
        b[i] = keptB;
    }
}

#ifdef NUMPL_SSE2_LANES
TEST(WordLanes, EveryOperationWorksLaneByLane)
{
    using Four = std::array<std::uint32_t, 4>;
    const auto four = [](WordLanes w) {
        Four f;
        w.store(f.data());
        return f;
    };
    const auto lanesOf = [](const std::function<bool(int)>& holds) {
        unsigned b = 0;
        for (int k = 0; k < 4; ++k)
            b |= static_cast<unsigned>(holds(k)) << k;
        return b;
    };
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Small values in most rounds, so that lanes are 0 and equal too; a full word in some.
        const std::uint32_t range = round % 3 == 0 ? 0xFFFFFFFFu : 4u << (round % 5);
        Four a;
        Four b;
        for (int k = 0; k < 4; ++k) {
            a[k] = static_cast<std::uint32_t>(rng()) % range;
            b[k] = static_cast<std::uint32_t>(rng()) % range;
        }
        const WordLanes x = WordLanes::load(a.data());
        const WordLanes y = WordLanes::of(b[0], b[1], b[2], b[3]);
        EXPECT_EQ(four(x), a);
        EXPECT_EQ(four(y), b);
        EXPECT_EQ(four(x & y), (Four{a[0] & b[0], a[1] & b[1], a[2] & b[2], a[3] & b[3]}));
        EXPECT_EQ(four(x | y), (Four{a[0] | b[0], a[1] | b[1], a[2] | b[2], a[3] | b[3]}));
        EXPECT_EQ(four(x.andNot(y)), (Four{~a[0] & b[0], ~a[1] & b[1], ~a[2] & b[2], ~a[3] & b[3]}));
        EXPECT_EQ(x.nonZeroLanes(), lanesOf([&](int k) { return a[k] != 0; }));
        EXPECT_EQ(x.lanesEqualTo(b[0]), lanesOf([&](int k) { return a[k] == b[0]; }));
        EXPECT_EQ(four(x.picked<2, 0, 1, 3>()), (Four{a[2], a[0], a[1], a[3]}));
        EXPECT_EQ(four(x.picked<1, 2, 0, 3>()), (Four{a[1], a[2], a[0], a[3]}));
        EXPECT_EQ(four(x.down<1>()), (Four{a[1], a[2], a[3], 0}));
        EXPECT_EQ(four(x.down<2>()), (Four{a[2], a[3], 0, 0}));
        EXPECT_EQ(four(x.down<3>()), (Four{a[3], 0, 0, 0}));
    }
}
#endif

// The count's steps over nine digits' band words (word 3 * digit + band) against word by
// word arithmetic, on the words of the count: 27 bits, few of them in some rounds.
TEST(WordLanes, StepsOverNineDigitsWorkWordByWord)
{
    constexpr std::uint32_t kBand = (1u << 27) - 1;
    std::mt19937 rng(11);
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        const int sparse = round % 4;  // 0: dense words; more: fewer bits
        std::uint32_t words[27];
        for (std::uint32_t& w : words) {
            w = static_cast<std::uint32_t>(rng()) & kBand;
            for (int k = 0; k < sparse; ++k)
                w &= static_cast<std::uint32_t>(rng());
        }
        if (round % 5 == 0)
            words[round % 27] = 0;
        std::uint32_t gone[3];
        for (std::uint32_t& g : gone)
            g = static_cast<std::uint32_t>(rng()) & static_cast<std::uint32_t>(rng()) & static_cast<std::uint32_t>(rng()) & kBand;

        std::uint32_t any[3] = {0, 0, 0};
        for (int i = 0; i < 27; ++i)
            any[i % 3] |= words[i];
        EXPECT_EQ(WordLanes::everyBandFull(words, kBand), any[0] == kBand && any[1] == kBand && any[2] == kBand);

        std::uint32_t want[27];
        std::uint32_t wantMarks = 0;
        for (int i = 0; i < 27; ++i) {
            want[i] = words[i] & ~gone[i % 3];
            wantMarks |= static_cast<std::uint32_t>(want[i] != words[i]) << (i / 3);
        }
        EXPECT_EQ(WordLanes::takeFromNineDigits(words, gone[0], gone[1], gone[2]), wantMarks);
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(words[i], want[i]) << "word " << i;
    }
    // Every band full, but for one cell.
    std::uint32_t words[27] = {};
    for (int b = 0; b < 3; ++b)
        words[3 * 4 + b] = kBand;
    EXPECT_TRUE(WordLanes::everyBandFull(words, kBand));
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(i);
        std::uint32_t holes[27];
        std::copy(words, words + 27, holes);
        holes[3 * 4 + i % 3] = kBand & ~(1u << i);
        EXPECT_FALSE(WordLanes::everyBandFull(holes, kBand));
    }
}
