// Random complete grids for the tests: a valid grid relabelled and its bands, stacks, rows
// and columns shuffled.
#pragma once

#include <algorithm>
#include <random>
#include <string>

// Relabelling digits and moving whole bands, whole stacks and the lines inside them cannot put a
// digit twice in a row, column or box, so the result needs no check.
inline std::string randomSolvedGrid(std::mt19937& rng)
{
    static const char kBase[] =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    int digit[10];
    for (int d = 0; d < 10; ++d)
        digit[d] = d;
    std::shuffle(digit + 1, digit + 10, rng);
    int rows[9], cols[9];
    int bands[3] = {0, 1, 2}, stacks[3] = {0, 1, 2};
    std::shuffle(bands, bands + 3, rng);
    std::shuffle(stacks, stacks + 3, rng);
    for (int b = 0; b < 3; ++b) {
        int in[3] = {0, 1, 2}, in2[3] = {0, 1, 2};
        std::shuffle(in, in + 3, rng);
        std::shuffle(in2, in2 + 3, rng);
        for (int k = 0; k < 3; ++k) {
            // With bands[b] = 2 and in[k] = 1 this reads base row 7. The three rows of a band stay
            // together, which keeps the boxes whole.
            rows[b * 3 + k] = bands[b] * 3 + in[k];
            cols[b * 3 + k] = stacks[b] * 3 + in2[k];
        }
    }
    std::string out(81, '0');
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            out[r * 9 + c] = static_cast<char>('0' + digit[kBase[rows[r] * 9 + cols[c]] - '0']);
    return out;
}
