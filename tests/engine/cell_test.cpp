/*
 * Pins down the digit-set helpers and the rules of Cell: what its operations do to the digit, the
 * given flag, the memo and the candidates, and how values that are no digit are turned away. In a
 * digit set, digit d is bit d - 1, so 511 holds all nine. Each test builds its own cells and
 * shares nothing with the others.
 */
#include <gtest/gtest.h>

#include "model/cell.h"
#include "solver/bits.h"

TEST(DigitSets, FreeFunctions)
{
    struct Case {
        std::int16_t set;
        std::int16_t digit;
        std::int32_t bits;
        const char* text;
    };
    // For a set of several digits digitOf gives the lowest: 6 is 2 + 4, the digits 2 and 3, and
    // yields 2; 273 is 1 + 16 + 256, the digits 1, 5 and 9, and yields 1. The empty set yields 0.
    const Case cases[] = {
        {0, 0, 0, ""}, {511, 1, 9, "123456789"}, {256, 9, 1, "9"}, {6, 2, 2, "23"}, {273, 1, 3, "159"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitOf(c.set), c.digit) << c.set;
        EXPECT_EQ(countBits(static_cast<std::uint32_t>(c.set)), c.bits) << c.set;
        EXPECT_EQ(digitsText(c.set), c.text) << c.set;
    }
    EXPECT_EQ(allBut(1), 510);
    EXPECT_EQ(allBut(9), 255);
    EXPECT_EQ(countBits(0x7FFFFFFFu), 31) << "wider than a digit set";
    // Bits 31 and 9, both outside the nine digits; the top bit has to count like the others.
    EXPECT_EQ(countBits(0x80000200u), 2);
}

TEST(Cell, Construction)
{
    const Cell empty(2, 3, 0);
    EXPECT_EQ(empty.digit(), 0);
    EXPECT_FALSE(empty.isGiven());
    EXPECT_STREQ(empty.memo(), "");
    // A cell built empty starts with no candidates, while one built with a given starts with all
    // nine.
    EXPECT_EQ(empty.candidates(), 0);

    const Cell seven(2, 3, 7);
    EXPECT_EQ(seven.digit(), 7);
    EXPECT_TRUE(seven.isGiven());
    EXPECT_EQ(seven.valueBit, 64);
    EXPECT_EQ(seven.candidates(), 511);
}

TEST(Cell, StateTransitions)
{
    // From each of the three states, each operation: resulting digit, given flag, memo, candidates.
    enum Start { Empty, Player, Given };
    enum Op { SetGiven4, SetGiven0, SetValue5, SetValue0, Clear };
    struct Case {
        Start start;
        Op op;
        bool result;
        std::int16_t digit;
        bool given;
        const char* memo;
        DigitSet candidates;
    };
    // setGiven resets memo and candidates, even with 0, which also drops the given flag. setValue
    // leaves both alone and refuses to touch a given. clear does empty a given, and refills the
    // candidates but keeps the memo.
    const Case cases[] = {
        {Empty, SetGiven4, true, 4, true, "", 511},   {Player, SetGiven4, true, 4, true, "", 511},
        {Given, SetGiven4, true, 4, true, "", 511},   {Given, SetGiven0, true, 0, false, "", 511},
        {Empty, SetValue5, true, 5, false, "12", 3},  {Player, SetValue5, true, 5, false, "12", 3},
        {Player, SetValue0, true, 0, false, "12", 3}, {Given, SetValue5, false, 8, true, "12", 3},
        {Given, SetValue0, false, 8, true, "12", 3},  {Player, Clear, true, 0, false, "12", 511},
        {Given, Clear, true, 0, false, "12", 511},
    };
    for (const Case& c : cases) {
        Cell cell(0, 0, 0);
        // The starting 8 differs from the 4 and 5 set later, so a refused change shows in the
        // digit.
        if (c.start == Player)
            cell.setValue(8);
        if (c.start == Given)
            cell.setGiven(8);
        // Must follow the start state, because setGiven would wipe the memo and reset the
        // candidates.
        cell.setMemo("12");
        cell.setCandidates(3);
        bool result = true;
        switch (c.op) {
        case SetGiven4: cell.setGiven(4); break;
        case SetGiven0: cell.setGiven(0); break;
        case SetValue5: result = cell.setValue(5); break;
        case SetValue0: result = cell.setValue(0); break;
        case Clear: cell.clear(); break;
        }
        const std::string where = "start " + std::to_string(c.start) + " op " + std::to_string(c.op);
        EXPECT_EQ(result, c.result) << where;
        EXPECT_EQ(cell.digit(), c.digit) << where;
        EXPECT_EQ(cell.isGiven(), c.given) << where;
        EXPECT_STREQ(cell.memo(), c.memo) << where;
        EXPECT_EQ(cell.candidates(), c.candidates) << where;
    }
}

TEST(Cell, OutOfContractInputStaysInsideTheCell)
{
    Cell cell(0, 0, 12);  // no such digit: an empty cell
    EXPECT_EQ(cell.digit(), 0);
    EXPECT_FALSE(cell.isGiven());
    // 'a' is 97 and '0' is 48, hence 49.
    EXPECT_FALSE(cell.setValue(49));  // what pasting 'a' into the entry box hands over
    EXPECT_FALSE(cell.setValue(-3));
    EXPECT_EQ(cell.valueBit, 0);
    cell.setMemo("12345678901234567890123456789");
    // Of the 29 characters the first 19 are kept.
    EXPECT_STREQ(cell.memo(), "1234567890123456789");
}
