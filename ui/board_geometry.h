// Where the board lies in the main window's client area, in client pixels: the cells,
// their memo zones, where digits and memos are drawn, and the cell under a point.
#pragma once

#include <cstdint>

// The layout at 96 DPI; the functions below give it at the screen's DPI (ui/dpi.h).
constexpr std::int32_t kBoardLeft = 20;
constexpr std::int32_t kCellSize = 40;
constexpr std::int32_t kMemoZoneHeight = 16;  // a cell's upper pixel rows
constexpr std::int32_t kBoardTopGap = 20;     // between the toolbar and the grid

std::int32_t boardLeft();
std::int32_t cellSize();
std::int32_t boardSize();  // nine cells
std::int32_t memoZoneHeight();

// Top edge of the grid: the toolbar's outer height + the gap once the window exists.
extern std::int32_t boardTop;

// Left, top, right, bottom; right and bottom exclusive.
struct CellRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct CellHit {
    bool hit;
    std::int16_t col;
    std::int16_t row;
    bool memoZone;
};

// A point on a grid line belongs to the cell to its right or below it; the outer edges
// belong to no cell.
CellHit hitTest(std::int32_t x, std::int32_t y);

// The rectangle of the cell under the point in a program-wide record, or nullptr for a
// point on no cell.
const CellRect* cellRect(std::int32_t x, std::int32_t y);

// The cell at row, column, and where its digit and its memo are drawn within it.
CellRect cellRectAt(std::int32_t row, std::int32_t col);
CellRect digitTextRect(std::int32_t row, std::int32_t col);
CellRect memoTextRect(std::int32_t row, std::int32_t col);
