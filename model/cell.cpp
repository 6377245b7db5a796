#include "model/cell.h"

#include <cstring>

std::int32_t bitCount(std::int32_t value)
{
    // Pairwise sums of ever wider bit fields.
    std::uint32_t v = static_cast<std::uint32_t>(value);
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0Fu;
    return static_cast<std::int32_t>((v * 0x01010101u) >> 24);
}

std::int16_t digitOf(std::int16_t set)
{
    if (set == 0)
        return 0;
    const std::int32_t s = static_cast<std::uint16_t>(set);
    return static_cast<std::int16_t>(bitCount(~s & (s - 1)) + 1);
}

DigitSet allBut(std::int16_t digit)
{
    return static_cast<DigitSet>(kAllDigits - (1 << (digit - 1)));
}

const char* digitsText(std::int16_t set)
{
    static char text[12];
    int i = 0;
    for (int j = 0; j < 9; ++j) {
        if (set & (1 << j))
            text[i++] = static_cast<char>('1' + j);
    }
    text[i] = '\0';
    return text;
}

static bool isDigit(std::int16_t digit)
{
    return digit >= 0 && digit <= 9;
}

Cell::Cell(std::int16_t row, std::int16_t col, std::int16_t digit)
    : given(0), row(row), col(col), valueBit(0), candidates_(0)
{
    if (!isDigit(digit))
        digit = 0;
    setGiven(digit);
    candidates_ = digit != 0 ? kAllDigits : 0;
    given = digit != 0 ? 1 : 0;
    memo_[0] = '\0';
}

void Cell::setGiven(std::int16_t digit)
{
    clear();
    memo_[0] = '\0';
    setValue(digit);
    given = (isDigit(digit) && digit != 0) ? 1 : 0;
}

bool Cell::setValue(std::int16_t digit)
{
    // A digit outside 0 to 9 (only pasted text can give one) is refused like a given.
    if (given || !isDigit(digit))
        return false;
    valueBit = digit != 0 ? static_cast<DigitSet>(1u << (digit - 1)) : 0;
    return true;
}

void Cell::clear()
{
    valueBit = 0;
    candidates_ = kAllDigits;
    given = 0;
}

void Cell::setMemo(const char* text)
{
    std::size_t n = std::strlen(text);
    if (n > kMemoSize - 1)
        n = kMemoSize - 1;
    std::memmove(memo_, text, n);
    memo_[n] = '\0';
}
