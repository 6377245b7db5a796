// The Lanes value against lane-by-lane arithmetic: the SSE2 build and the plain build run
// the same cases, so both give what the helpers written on it expect.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "solver/lanes.h"

namespace {

using Eight = std::array<std::uint16_t, 8>;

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

}  // namespace

TEST(Lanes, EveryOperationWorksLaneByLane)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        DigitSet a[8];
        DigitSet b[8];
        for (int k = 0; k < 8; ++k) {
            // Small values now and then, so that lanes compare equal too.
            a[k] = static_cast<DigitSet>(round % 3 == 0 ? rng() % 4 : rng());
            b[k] = static_cast<DigitSet>(round % 3 == 0 ? rng() % 4 : rng());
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
            {"-", of(x - y), each([&](int k) { return a[k] - b[k]; })},
            {"==", of(x == y), each([&](int k) { return a[k] == b[k] ? 0xFFFF : 0; })},
            {"andNot", of(x.andNot(y)), each([&](int k) { return ~a[k] & b[k]; })},
            {"bitCounts", of(x.bitCounts()), each([&](int k) { return bitCount(a[k]); })},
        };
        for (const Case& c : cases)
            EXPECT_EQ(c.got, c.want) << c.what;

        unsigned tops = 0;
        bool anyTop = false;
        unsigned equal = 0;
        unsigned repeated = 0;
        DigitSet once = 0;
        DigitSet more = 0;
        for (int k = 0; k < 8; ++k) {
            tops |= static_cast<unsigned>(a[k] >> 15) << k;
            anyTop = anyTop || (a[k] & 0x8080) != 0;
            equal |= static_cast<unsigned>(a[k] == b[0]) << k;
            for (int j = 0; j < 8; ++j)
                if (j != k && a[j] == a[k])
                    repeated |= 1u << k;
            for (int j = 0; j < 8; ++j)
                if (j != k)
                    more = static_cast<DigitSet>(more | (a[k] & a[j]));
            once = static_cast<DigitSet>(once | a[k]);
        }
        EXPECT_EQ(x.bits(), tops);
        EXPECT_EQ(x.any(), anyTop);
        EXPECT_EQ(x.lanesEqualTo(b[0]), equal);
        EXPECT_EQ(x.lanesRepeated(), repeated);
        DigitSet gotOnce = 1;
        DigitSet gotMore = 1;
        x.seenOnceAndMore(gotOnce, gotMore);
        EXPECT_EQ(gotOnce, once);
        EXPECT_EQ(gotMore, more);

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
