/*
 * Lays the board out in client pixels and finds the cell under a point. Positions are worked out
 * afresh from dpi and top on each call, so painting and clicks agree only while these two stay the
 * same. Line ink is centred on the cell edges, and the text rectangles are cut back to the space
 * between.
 */
#include "ui/board_geometry.h"

#include <algorithm>

namespace {

LineInk inkOf(std::int32_t position, std::int32_t width)
{
    const std::int32_t first = position - width / 2;
    return {first, first + width - 1};
}

}  // namespace

std::int32_t BoardGeometry::lineWidth(int i) const
{
    return scaled(i % 3 == 0 ? kThickLineWidth : kThinLineWidth);
}

LineInk BoardGeometry::rowLineInk(int i) const
{
    return inkOf(top + cellSize() * i, lineWidth(i));
}

LineInk BoardGeometry::columnLineInk(int i) const
{
    return inkOf(left() + cellSize() * i, lineWidth(i));
}

CellHit BoardGeometry::hitTest(std::int32_t x, std::int32_t y) const
{
    CellHit result{false, 0, 0, false};
    const std::int32_t cell = cellSize();
    if (x <= left() || x >= left() + size())
        return result;
    if (y <= top || y >= top + size())
        return result;
    result.hit = true;
    // The checks above leave offsets of 1 to size() - 1, so both quotients stay within 0 to 8. At
    // 96 DPI with top 10, y = 55 gives 45 / 40 = row 1, and the remainder 5 is below 16: the memo
    // zone.
    result.row = static_cast<std::int16_t>((y - top) / cell);
    result.col = static_cast<std::int16_t>((x - left()) / cell);
    result.memoZone = (y - top - cell * result.row) < memoZoneHeight();
    return result;
}

std::optional<CellRect> BoardGeometry::cellRectUnder(std::int32_t x, std::int32_t y) const
{
    const CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return std::nullopt;
    return cellRectAt(hit.row, hit.col);
}

CellRect BoardGeometry::cellRectAt(std::int32_t row, std::int32_t col) const
{
    const std::int32_t cell = cellSize();
    const std::int32_t cellLeft = left() + cell * col;
    const std::int32_t cellTop = top + cell * row;
    return {cellLeft, cellTop, cellLeft + cell, cellTop + cell};
}

CellRect BoardGeometry::clearOfLines(CellRect text, std::int32_t row, std::int32_t col) const
{
    text.left = std::max(text.left, columnLineInk(col).last + 1);
    text.top = std::max(text.top, rowLineInk(row).last + 1);
    // Right and bottom are exclusive, so they may equal the next line's first inked pixel. For
    // column 2 at 96 DPI the right edge moves from 140 to 139.
    text.right = std::min(text.right, columnLineInk(col + 1).first);
    text.bottom = std::min(text.bottom, rowLineInk(row + 1).first);
    return text;
}

CellRect BoardGeometry::digitTextRect(std::int32_t row, std::int32_t col) const
{
    const CellRect cell = cellRectAt(row, col);
    return clearOfLines({cell.left + scaled(10), cell.top + scaled(3), cell.right, cell.bottom - scaled(1)}, row, col);
}

CellRect BoardGeometry::memoTextRect(std::int32_t row, std::int32_t col) const
{
    const CellRect cell = cellRectAt(row, col);
    return clearOfLines({cell.left + scaled(6), cell.top + scaled(3), cell.right, cell.bottom}, row, col);
}
