/*
 * Stores a cell's digit as a single bit beside its given flag, candidates and memo. setValue
 * refuses to touch a given, so setGiven has to clear the cell before it places the new digit.
 */
#include "model/cell.h"

#include <cstring>

std::string digitsText(std::int16_t set)
{
    std::string text;
    for (int j = 0; j < 9; ++j) {
        if (set & (1 << j))
            text += static_cast<char>('1' + j);
    }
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
    // Overrides the full set left by setGiven: a newly built empty cell has no candidates, while
    // one emptied by clear() has all nine.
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
    valueBit = digitBit(digit);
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
