// The 81 digits of a grid: read from text, written as text, counted, as digit sets, and
// taken from and put into a grid's cells.
#include <gtest/gtest.h>

#include <string>

#include "model/digits.h"
#include "model/grid.h"
#include "tests/engine/fixtures.h"

TEST(Digits, FromAndToText)
{
    struct Case {
        const char* what;
        std::string text;
        std::string digits;  // as text() writes them
        int count;
    };
    const Case cases[] = {
        {"a solved grid", kSolvedGrid, kSolvedGrid, 81},
        {"dots and other characters are empty cells", "5.3x" + std::string(77, '0'), "5030" + std::string(77, '0'), 2},
        {"a short text ends in empty cells", "12", "12" + std::string(79, '0'), 2},
        {"empty", "", std::string(81, '0'), 0},
    };
    for (const Case& c : cases) {
        const Digits d(c.text);
        EXPECT_EQ(d.text(), c.digits) << c.what;
        EXPECT_EQ(d.count(), c.count) << c.what;
        EXPECT_EQ(Digits(d.text()), d) << c.what;
    }
    EXPECT_EQ(Digits{}, Digits(std::string())) << "Digits{} is empty";
    EXPECT_NE(Digits("1"), Digits("2"));
}

TEST(Digits, AsDigitSets)
{
    const Digits d("0123456789");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(d.bit(i), digitBit(static_cast<std::int16_t>(i))) << i;
}

TEST(Digits, OfAndIntoGrid)
{
    // The player's 3 is a digit of the grid as much as the givens are.
    TestGrid source("5+3" + std::string(78, '0') + "9");
    const Digits digits = source.grid.digits();
    EXPECT_EQ(digits.text(), "53" + std::string(78, '0') + "9");

    Grid copy;
    for (int i = 0; i < 81; ++i)
        copy[i].setMemo("12");
    copyDigits(copy, digits, Digits("5"));
    EXPECT_TRUE(copy[0].isGiven());
    EXPECT_EQ(copy[0].digit(), 5);
    EXPECT_STREQ(copy[0].memo(), "") << "a given's memo goes";
    EXPECT_FALSE(copy[1].isGiven()) << "not among the givens: the player's";
    EXPECT_EQ(copy[1].digit(), 3);
    EXPECT_FALSE(copy[80].isGiven());
    EXPECT_EQ(copy[80].digit(), 9);
    EXPECT_STREQ(copy[80].memo(), "12");
    EXPECT_EQ(copy.digits(), digits);
}
