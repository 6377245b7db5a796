// A plain backtracking count of Number Place solutions, written apart from the engine so
// that it can check it: bit masks per row, column and box, the cell with the fewest
// choices first.
#pragma once

#include <cstdint>
#include <cstring>

struct BruteCount {
    std::uint16_t rows[9] = {};
    std::uint16_t cols[9] = {};
    std::uint16_t boxes[9] = {};
    char grid[81] = {};
    char first[82] = {};  // the first solution found, when any
    int found = 0;
    int limit = 2;
    long nodes = 0;
    long nodeCap = 0;  // 0: no cap
    bool gaveUp = false;

    static int boxOf(int i) { return i / 27 * 3 + i % 9 / 3; }

    // Counts up to `stopAt` solutions of 81 characters '1'-'9', '0' or '.'; -1 when the
    // node cap ran out first.
    int count(const char* puzzle, int stopAt, long cap)
    {
        *this = BruteCount();
        limit = stopAt;
        nodeCap = cap;
        if (!setGivens(puzzle))
            return 0;
        search();
        return gaveUp ? -1 : found;
    }

    // True when two givens share a row, column or box.
    static bool givensClash(const char* puzzle) { return !BruteCount().setGivens(puzzle); }

    // False when two givens clash.
    bool setGivens(const char* puzzle)
    {
        for (int i = 0; i < 81; ++i) {
            const char c = puzzle[i];
            grid[i] = c >= '1' && c <= '9' ? c : '0';
            if (grid[i] == '0')
                continue;
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << (grid[i] - '1'));
            if ((rows[i / 9] | cols[i % 9] | boxes[boxOf(i)]) & bit)
                return false;
            rows[i / 9] |= bit;
            cols[i % 9] |= bit;
            boxes[boxOf(i)] |= bit;
        }
        return true;
    }

    void search()
    {
        if (found >= limit || gaveUp)
            return;
        if (nodeCap != 0 && ++nodes > nodeCap) {
            gaveUp = true;
            return;
        }
        int best = -1;
        int bestChoices = 10;
        std::uint16_t bestFree = 0;
        for (int i = 0; i < 81; ++i) {
            if (grid[i] != '0')
                continue;
            const std::uint16_t free =
                static_cast<std::uint16_t>(~(rows[i / 9] | cols[i % 9] | boxes[boxOf(i)]) & 0x1FF);
            const int choices = __builtin_popcount(free);
            if (choices < bestChoices) {
                best = i;
                bestChoices = choices;
                bestFree = free;
                if (choices <= 1)
                    break;
            }
        }
        if (best < 0) {
            if (found++ == 0) {
                std::memcpy(first, grid, 81);
                first[81] = '\0';
            }
            return;
        }
        for (int d = 0; d < 9; ++d) {
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << d);
            if (!(bestFree & bit))
                continue;
            grid[best] = static_cast<char>('1' + d);
            rows[best / 9] |= bit;
            cols[best % 9] |= bit;
            boxes[boxOf(best)] |= bit;
            search();
            rows[best / 9] &= static_cast<std::uint16_t>(~bit);
            cols[best % 9] &= static_cast<std::uint16_t>(~bit);
            boxes[boxOf(best)] &= static_cast<std::uint16_t>(~bit);
            grid[best] = '0';
            if (found >= limit || gaveUp)
                return;
        }
    }
};
