/*
 * Answers a paint message by drawing the grid, then the text of each filled cell, and afterwards
 * congratulates when the puzzle is solved. Sizes and positions come from the window's
 * BoardGeometry. Pens and fonts are made for each drawing and deleted once the device context has
 * its former object back.
 */
#include "ui/board_paint.h"

#include "game/board.h"
#include "game/game_view.h"
#include "ui/screen_text.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void drawGrid(HDC dc, const BoardGeometry& geometry)
{
    // The widths come from lineWidth, which the text rectangles are also cut by, so text and ink
    // stay apart.
    HPEN thin = CreatePen(PS_SOLID, geometry.lineWidth(1), kBlack);
    HPEN thick = CreatePen(PS_SOLID, geometry.lineWidth(0), kBlack);
    HGDIOBJ previous = SelectObject(dc, thin);
    const std::int32_t left = geometry.left();
    const std::int32_t cell = geometry.cellSize();
    const std::int32_t size = geometry.size();
    for (int i = 0; i <= 9; ++i) {
        SelectObject(dc, i % 3 == 0 ? thick : thin);
        MoveToEx(dc, left, geometry.top + cell * i, nullptr);
        LineTo(dc, left + size, geometry.top + cell * i);
        MoveToEx(dc, left + cell * i, geometry.top, nullptr);
        LineTo(dc, left + cell * i, geometry.top + size);
    }
    // A pen must not be deleted while it is selected, so the former one goes back first.
    SelectObject(dc, previous);
    DeleteObject(thin);
    DeleteObject(thick);
}

void drawText(HDC dc, const BoardGeometry& geometry, const char* face, const char* text, std::int32_t size,
              std::uint32_t colour, bool bold, const CellRect& where)
{
    HFONT font = makeFont(geometry, face, size, bold);
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, colour);
    RECT rect = {where.left, where.top, where.right, where.bottom};
    drawScreenText(dc, text, rect, DT_EDITCONTROL | DT_WORDBREAK);
    SelectObject(dc, previous);
    DeleteObject(font);
}

void drawCells(HDC dc, const BoardGeometry& geometry, const Settings& settings, const Grid& grid)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = grid.at(r, c);
            std::int16_t d = cell.digit();
            // A digit hides the cell's memo, which shows only while the digit is 0.
            if (d != 0) {
                // Room for any 16-bit value: "-32768" and its NUL take seven bytes.
                char text[8];
                wsprintfA(text, "%1d", static_cast<int>(d));
                drawText(dc, geometry, settings.fontFace, text, settings.numberFontSize,
                         cell.isGiven() ? kBlue : kBlack, true, geometry.digitTextRect(r, c));
            } else if (cell.memo()[0] != '\0') {
                drawText(dc, geometry, settings.fontFace, cell.memo(), settings.memoFontSize, kBlack, false,
                         geometry.memoTextRect(r, c));
            }
        }
    }
}

}  // namespace

// The caller owns the font: drawText deletes it after one use, the entry box keeps it until the
// next one replaces it.
HFONT makeFont(const BoardGeometry& geometry, const char* face, std::int32_t height, bool bold)
{
    return createScreenFont(face, geometry.scaled(height), bold ? FW_BOLD : FW_NORMAL);
}

void onPaint(WindowState& state)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(state.window, &paint);
    const GameState& game = state.game;
    // After the close only validates, so that no paint message stays pending.
    if (game.board != nullptr) {
        drawGrid(dc, state.geometry);
        // showingAnswer picks only what is drawn; the solved check below reads the puzzle grid
        // either way.
        drawCells(dc, state.geometry, game.settings, game.showingAnswer == 1 ? game.board->answer : game.board->puzzle);
    }
    // The paint ends before the box opens, because the box lets further messages in, paints among
    // them.
    EndPaint(state.window, &paint);
    // Nothing records the box: every paint of a solved grid congratulates again.
    if (game.board != nullptr && isSolved(game.board->puzzle))
        showMessage(state.window, "おめでとう、正解です", kBoxCongratulation);
}
