/*
 * Converts 81-character texts to digits and back, and counts the filled cells.
 */
#include "model/digits.h"

Digits::Digits(const std::string& text)
{
    for (std::size_t i = 0; i < 81; ++i) {
        const char c = i < text.size() ? text[i] : '0';
        of[i] = static_cast<std::int8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
}

std::int32_t Digits::count() const
{
    std::int32_t n = 0;
    // The comparison adds 1 for a digit and 0 for an empty cell.
    for (std::int8_t d : of)
        n += d != 0;
    return n;
}

std::string Digits::text() const
{
    std::string t(81, '0');
    for (int i = 0; i < 81; ++i)
        t[i] = static_cast<char>('0' + of[i]);
    return t;
}
