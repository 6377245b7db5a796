// Where the board lies in the main window's client area, in client pixels: the grid lines,
// the cells, their memo zones, where digits and memos are drawn, and the cell under a point.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/dpi.h"

// The layout at 96 DPI; BoardGeometry gives it at the screen's DPI.
constexpr std::int32_t kBoardLeft = 20;
constexpr std::int32_t kCellSize = 40;
constexpr std::int32_t kMemoZoneHeight = 16;  // a cell's upper pixel rows
constexpr std::int32_t kBoardTopGap = 20;     // between the toolbar and the grid
constexpr std::int32_t kThinLineWidth = 1;
constexpr std::int32_t kThickLineWidth = 3;  // every third line, around the boxes

// Left, top, right, bottom; right and bottom exclusive.
struct CellRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct CellHit {
    bool hit;
    std::int16_t row;
    std::int16_t col;
    bool memoZone;
};

// The pixels a grid line covers across its length, from the first to the last: a pen of
// width w drawn at p covers p - w / 2 to p - w / 2 + w - 1, as GDI centres it.
struct LineInk {
    std::int32_t first;
    std::int32_t last;
};

struct BoardGeometry {
    std::int32_t dpi = kLayoutDpi;  // the screen's, set once before the window is made
    std::int32_t top = 10;          // the grid's top edge: below the toolbar once it exists

    std::int32_t scaled(std::int32_t length) const { return ::scaled(length, dpi); }
    std::int32_t left() const { return scaled(kBoardLeft); }
    std::int32_t cellSize() const { return scaled(kCellSize); }
    std::int32_t size() const { return 9 * cellSize(); }  // nine cells
    std::int32_t memoZoneHeight() const { return scaled(kMemoZoneHeight); }

    // Grid line i, 0 to 9, of the rows (from the top) or of the columns (from the left).
    std::int32_t lineWidth(int i) const;
    LineInk rowLineInk(int i) const;
    LineInk columnLineInk(int i) const;

    // A point on a grid line belongs to the cell to its right or below it; the outer edges
    // belong to no cell.
    CellHit hitTest(std::int32_t x, std::int32_t y) const;
    // The rectangle of the cell under the point; none for a point on no cell.
    std::optional<CellRect> cellRectUnder(std::int32_t x, std::int32_t y) const;

    // The cell at row, column, and where its digit and its memo are drawn within it: clear
    // of the ink of its grid lines, which the text's background would otherwise wipe.
    CellRect cellRectAt(std::int32_t row, std::int32_t col) const;
    CellRect digitTextRect(std::int32_t row, std::int32_t col) const;
    CellRect memoTextRect(std::int32_t row, std::int32_t col) const;

  private:
    CellRect clearOfLines(CellRect text, std::int32_t row, std::int32_t col) const;
};
