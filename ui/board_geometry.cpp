#include "ui/board_geometry.h"

std::int32_t boardTop = 10;

CellHit hitTest(std::int32_t x, std::int32_t y)
{
    CellHit result{false, 0, 0, false};
    if (x <= kBoardLeft || x >= kBoardLeft + kBoardSize)
        return result;
    if (y <= boardTop || y >= boardTop + kBoardSize)
        return result;
    result.hit = true;
    result.col = static_cast<std::int16_t>((x - kBoardLeft) / kCellSize);
    result.row = static_cast<std::int16_t>((y - boardTop) / kCellSize);
    result.memoZone = (y - boardTop - kCellSize * result.row) < kMemoZoneHeight;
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
    const std::int32_t left = kBoardLeft + kCellSize * col;
    const std::int32_t top = boardTop + kCellSize * row;
    return {left, top, left + kCellSize, top + kCellSize};
}

CellRect digitTextRect(std::int32_t row, std::int32_t col)
{
    const CellRect cell = cellRectAt(row, col);
    return {cell.left + 10, cell.top + 3, cell.right, cell.bottom - 1};
}

CellRect memoTextRect(std::int32_t row, std::int32_t col)
{
    const CellRect cell = cellRectAt(row, col);
    return {cell.left + 6, cell.top + 3, cell.right, cell.bottom};
}
