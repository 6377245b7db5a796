// Small helpers for building grids in tests.
#pragma once

#include <string>

#include "model/cell.h"
#include "model/grid.h"

// A grid filled from an 81-character text: '1'-'9' givens, '+' before a digit makes it
// the player's, '0' or '.' empty.
struct TestGrid {
    Grid grid;

    TestGrid() = default;
    explicit TestGrid(const std::string& text) { load(text); }

    void load(const std::string& text)
    {
        int i = 0;
        bool player = false;
        for (char c : text) {
            if (i == 81)
                break;
            if (c == '+') {
                player = true;
                continue;
            }
            const std::int16_t d = (c >= '1' && c <= '9') ? static_cast<std::int16_t>(c - '0') : 0;
            if (player) {
                grid[i].setGiven(0);
                grid[i].setValue(d);
            } else {
                grid[i].setGiven(d);
            }
            player = false;
            ++i;
        }
    }
    operator const Grid&() const { return grid; }
};

inline std::string digitsOf(const Grid& grid)
{
    return grid.digits().text();
}

// A solved grid used by several tests.
constexpr const char* kSolvedGrid =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
