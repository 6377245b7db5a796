#include "ui/board_geometry.h"

#include "ui/dpi.h"

std::int32_t boardTop = 10;

std::int32_t boardLeft()
{
    return scaled(kBoardLeft);
}

std::int32_t cellSize()
{
    return scaled(kCellSize);
}

std::int32_t boardSize()
{
    return 9 * cellSize();
}

std::int32_t memoZoneHeight()
{
    return scaled(kMemoZoneHeight);
}

CellHit hitTest(std::int32_t x, std::int32_t y)
{
    CellHit result{false, 0, 0, false};
    const std::int32_t left = boardLeft();
    const std::int32_t cell = cellSize();
    if (x <= left || x >= left + boardSize())
        return result;
    if (y <= boardTop || y >= boardTop + boardSize())
        return result;
    result.hit = true;
    result.col = static_cast<std::int16_t>((x - left) / cell);
    result.row = static_cast<std::int16_t>((y - boardTop) / cell);
    result.memoZone = (y - boardTop - cell * result.row) < memoZoneHeight();
    return result;
}

const CellRect* cellRect(std::int32_t x, std::int32_t y)
{
    static CellRect rect;
    CellHit hit = hitTest(x, y);
    if (!hit.hit)
        return nullptr;
    rect = cellRectAt(hit.row, hit.col);
    return &rect;
}

CellRect cellRectAt(std::int32_t row, std::int32_t col)
{
    const std::int32_t cell = cellSize();
    const std::int32_t left = boardLeft() + cell * col;
    const std::int32_t top = boardTop + cell * row;
    return {left, top, left + cell, top + cell};
}

CellRect digitTextRect(std::int32_t row, std::int32_t col)
{
    const CellRect cell = cellRectAt(row, col);
    return {cell.left + scaled(10), cell.top + scaled(3), cell.right, cell.bottom - scaled(1)};
}

CellRect memoTextRect(std::int32_t row, std::int32_t col)
{
    const CellRect cell = cellRectAt(row, col);
    return {cell.left + scaled(6), cell.top + scaled(3), cell.right, cell.bottom};
}
