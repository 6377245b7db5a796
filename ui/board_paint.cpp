// Painting the board into the main window's client area, and the solved check.
#include <windows.h>

#include "game/board.h"
#include "game/game_view.h"
#include "game/settings.h"
#include "ui/board_geometry.h"
#include "ui/dpi.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"

namespace {

PAINTSTRUCT paintStruct;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void drawGrid(HDC dc)
{
    HPEN thin = CreatePen(PS_SOLID, scaled(1), kBlack);
    HPEN thick = CreatePen(PS_SOLID, scaled(3), kBlack);
    HGDIOBJ previous = SelectObject(dc, thin);
    const std::int32_t left = boardLeft();
    const std::int32_t cell = cellSize();
    const std::int32_t size = boardSize();
    for (int i = 0; i <= 9; ++i) {
        SelectObject(dc, i % 3 == 0 ? thick : thin);
        MoveToEx(dc, left, boardTop + cell * i, nullptr);
        LineTo(dc, left + size, boardTop + cell * i);
        MoveToEx(dc, left + cell * i, boardTop, nullptr);
        LineTo(dc, left + cell * i, boardTop + size);
    }
    SelectObject(dc, previous);
    DeleteObject(thin);
    DeleteObject(thick);
}

void drawText(HDC dc, const char* text, std::int32_t size, std::uint32_t colour, bool bold,
              const CellRect& where)
{
    HFONT font = makeFont(fontFace, size, bold);
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, colour);
    RECT rect = {where.left, where.top, where.right, where.bottom};
    drawScreenText(dc, text, rect, DT_EDITCONTROL | DT_WORDBREAK);
    SelectObject(dc, previous);
    DeleteObject(font);
}

void drawCells(HDC dc, const Grid& grid)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = grid.at(r, c);
            std::int16_t d = cell.digit();
            if (d != 0) {
                char text[8];
                wsprintfA(text, "%1d", static_cast<int>(d));
                drawText(dc, text, FontSize_Number, cell.isGiven() ? kBlue : kBlack, true,
                         digitTextRect(r, c));
            } else if (cell.memo()[0] != '\0') {
                drawText(dc, cell.memo(), FontSize_Memo, kBlack, false, memoTextRect(r, c));
            }
        }
    }
}

void paintBoard(HWND window, const Board& board, bool showAnswer)
{
    HDC paintDc = BeginPaint(window, &paintStruct);
    drawGrid(paintDc);
    drawCells(paintDc, showAnswer ? board.answer : board.puzzle);
    EndPaint(window, &paintStruct);
}

}  // namespace

HFONT makeFont(const char* face, std::int32_t height, bool bold)
{
    return createScreenFont(face, scaled(height), bold ? FW_BOLD : FW_NORMAL);
}

void onPaint(HWND window, GameState& game)
{
    if (game.board == nullptr) {
        // After the close: only validate, so that no paint message stays pending.
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return;
    }
    paintBoard(window, *game.board, game.showingAnswer == 1);
    // Nothing records the box: every paint of a solved grid congratulates again.
    if (game.board != nullptr && isSolved(game.board->puzzle))
        showMessage("おめでとう、正解です", kBoxCongratulation);
}
