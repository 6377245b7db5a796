#include "tools/numpl-cli/book_html.h"

#include <algorithm>
#include <cstdio>

namespace {

// Lengths are whole tenths of a millimetre, so that no floating point (and no system's
// formatting of it) reaches the page.
constexpr int kMargin = 150;
constexpr int kPageShort = 10;    // a page's box less than the paper, lest rounding add a page
constexpr int kTitleBlock = 160;  // the title's band, room for two lines of the largest size
constexpr int kTitleFont = 60;
constexpr int kSlack = 20;        // what the page keeps free, lest rounding push a grid over
constexpr int kPuzzleHeading = 70;
constexpr int kPuzzleGap = 80;
constexpr int kSolutionHeading = 60;
constexpr int kSolutionGap = 60;
constexpr int kSolutionColumns = 3;
constexpr int kSolutionRows = 4;
constexpr int kSolutionsPerPage = kSolutionColumns * kSolutionRows;
// Lines are whole CSS pixels (a 96th of an inch), as a browser draws a border of a
// fraction of one a whole pixel wide, which would take the rest from the cell beside it.
constexpr int kInnerLine = 1;  // the lines between cells

// Takes tenths that are not negative, since a negative remainder would put a second sign after the
// point. 853 gives "85.3mm".
std::string mm(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%dmm", tenths / 10, tenths % 10);
    return text;
}

// Tenths of a millimetre and pixels added up.
std::string length(int tenths, int pixels)
{
    return pixels == 0 ? mm(tenths) : "calc(" + mm(tenths) + " + " + std::to_string(pixels) + "px)";
}

// Pixels as tenths of a millimetre, rounded up: 25.4 mm an inch of 96.
int pixelTenths(int pixels)
{
    return (pixels * 2540 + 959) / 960;
}

// Pages of this many grids, columns by rows, in the paper's content box. The rows keep
// their places on every page, so a last page that is not full has its grids at the top,
// where a full page has them; each cell is the same size, the lines between them
// outside it, and the box lines and the frame grow with the cell.
struct Sheet {
    int columns;
    int rows;
    int heading;
    int gap;
    int cell;
    int boxLine;  // pixels: the frame and the lines between boxes
    int lines;    // pixels: all the lines across a grid, its frame too
    int grid;     // nine cells, their lines and the frame, the lines rounded up
    int space;    // above the first row and between rows

    Sheet(int width, int height, int columns, int rows, int heading, int gap)
        : columns(columns), rows(rows), heading(heading), gap(gap)
    {
        const int across = (width - (columns - 1) * gap) / columns;
        const int down = (height - kTitleBlock - kSlack) / rows - heading;
        const int side = std::min(across, down);
        boxLine = std::max(2, (side + 145) / 290);  // about a twelfth of a cell
        lines = 4 * boxLine + 6 * kInnerLine;
        cell = (side - pixelTenths(lines)) / 9;
        grid = 9 * cell + pixelTenths(lines);
        space = (height - kTitleBlock - kSlack - rows * (heading + grid)) / (rows + 1);
    }
    std::string gridSize() const { return length(9 * cell, lines); }
    // The tracks of a row or a column of cells: each cell with the line after it.
    std::string tracks() const
    {
        std::string out;
        for (int k = 0; k < 9; ++k) {
            const int line = k == 8 ? 0 : k % 3 == 2 ? boxLine : kInnerLine;
            out += (k == 0 ? "" : " ") + length(cell, line);
        }
        return out;
    }
};

// The title's font size: the largest at which its width, guessed from its letters (a CJK
// letter or a symbol of four bytes an em, others 0.6 em), takes no more lines than the
// band holds, so that a long title wraps inside its band. The band clips what a guess
// got wrong, so that no title ever reaches a grid.
int titleFont(const std::string& title, int width)
{
    long long ems10 = 0;  // the width in tenths of an em
    for (std::size_t i = 0; i < title.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        if (c < 0x80 || (c >= 0xC0 && c < 0xE0))
            ems10 += 6;
        else if (c >= 0xE0)
            ems10 += 10;
    }
    for (int font = kTitleFont;; font = font * 5 / 6) {
        const long long lineLetters = static_cast<long long>(width) * 85 / 100;  // lines break at words
        const long long lines = (ems10 * font / 10 + lineLetters - 1) / lineLetters;
        if (font <= 20 || lines * font * 12 / 10 <= kTitleBlock)
            return std::max(font, 20);
    }
}

// Works byte by byte, which is sound for UTF-8: the bytes of a multibyte character are all above
// the ASCII range and match no case.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The CSS of one kind of sheet, its rules under the class name.
std::string sheetCss(const char* name, const Sheet& sheet)
{
    const std::string c = std::string(".") + name;
    const std::string thick = std::to_string(sheet.boxLine) + "px solid #000";
    return c + " .grids{grid-template-columns:repeat(" + std::to_string(sheet.columns) + "," + sheet.gridSize() +
           ");grid-auto-rows:" + length(sheet.heading + 9 * sheet.cell, sheet.lines) + ";column-gap:" + mm(sheet.gap) +
           ";row-gap:" + mm(sheet.space) + ";padding-top:" + mm(sheet.space) + "}\n" + c + " h2{height:" +
           mm(sheet.heading) + ";line-height:" + mm(sheet.heading) + ";font-size:" + mm(sheet.heading * 6 / 10) +
           "}\n" + c + " .grid{border:" + thick + ";grid-template-columns:" + sheet.tracks() +
           ";grid-template-rows:" + sheet.tracks() + ";font-size:" + mm(sheet.cell * 6 / 10) + "}\n" + c +
           " .grid span:nth-child(3n):not(:nth-child(9n)){border-right:" + thick + "}\n" + c +
           " .grid span:nth-child(n+19):nth-child(-n+27)," + c + " .grid span:nth-child(n+46):nth-child(-n+54)"
           "{border-bottom:" + thick + "}\n";
}

std::string css(const BookLayout& layout, int width, int height, int titleSize, const Sheet& puzzles,
                const Sheet& solutions)
{
    const bool a4 = layout.paper == Paper::kA4;
    const std::string thin = std::to_string(kInnerLine) + "px solid #000";
    // No page margin: a browser prints its own header and footer (date, address, page
    // count) in the margin, and without one it has no room for them; the margins are the
    // page boxes' padding instead.
    return "@page{size:" + std::string(a4 ? "A4" : "letter") + ";margin:0}\n"
           "html,body{margin:0;padding:0}\n"
           "body{font-family:\"Noto Sans CJK JP\",\"Yu Gothic\",\"Meiryo\",\"Hiragino Sans\",sans-serif;"
           "color:#000;background:#fff}\n"
           ".page{box-sizing:border-box;width:" + mm(width) + ";height:" + mm(height - kPageShort) +
           ";padding:" + mm(kMargin) + ";overflow:hidden;break-after:page;break-inside:avoid}\n"
           ".page:last-child{break-after:auto}\n"
           "h1{margin:0;box-sizing:border-box;height:" + mm(kTitleBlock) + ";padding-bottom:" + mm(kTitleBlock / 8) +
           ";display:flex;align-items:center;justify-content:center;overflow:hidden;text-align:center;"
           "overflow-wrap:anywhere;line-height:1.2;font-size:" + mm(titleSize) + ";font-weight:bold}\n"
           ".grids{display:grid;justify-content:center;align-content:start;box-sizing:border-box;height:" +
           mm(height - kPageShort - 2 * kMargin - kTitleBlock) + "}\n"
           "h2{margin:0;font-weight:bold;white-space:nowrap}\n"
           ".grid{display:grid;break-inside:avoid}\n"
           ".grid span{box-sizing:border-box;border-right:" + thin + ";border-bottom:" + thin +
           ";display:flex;align-items:center;justify-content:center;font-weight:bold}\n"
           ".grid span:nth-child(9n){border-right:none}\n"
           ".grid span:nth-child(n+73){border-bottom:none}\n"
           ".solutions .grid span{font-weight:normal}\n"
           ".solutions .grid span.g{font-weight:bold}\n"
           ".solutions .grid span.f{color:#777}\n" +
           sheetCss("puzzles", puzzles) + sheetCss("solutions", solutions);
}

// One grid: the givens in bold; in a solution the found digits lighter.
void appendGrid(std::string& out, const std::string& heading, const BookPuzzle& puzzle, bool solution)
{
    out += "<div><h2>" + heading + "</h2><div class=\"grid\">";
    for (int i = 0; i < 81; ++i) {
        const char given = puzzle.givens[i];
        if (!solution)
            out += given == '0' ? std::string("<span></span>") : std::string("<span>") + given + "</span>";
        else
            out += std::string(given == '0' ? "<span class=\"f\">" : "<span class=\"g\">") + puzzle.solution[i] +
                   "</span>";
    }
    out += "</div>";
    if (solution && !puzzle.reason.empty())
        out += "<p class=\"why\">" + escaped(puzzle.reason) + "</p>";
    out += "</div>\n";
}

void appendPages(std::string& out, const std::vector<BookPuzzle>& puzzles, const std::string& title,
                 std::size_t perPage, bool solution)
{
    // Needs a perPage above zero to advance. Ten puzzles at four a page start pages at 0, 4 and 8,
    // the last holding two; no puzzles give no page.
    for (std::size_t first = 0; first < puzzles.size(); first += perPage) {
        out += std::string("<section class=\"page ") + (solution ? "solutions" : "puzzles") + "\"><h1>" + title +
               "</h1><div class=\"grids\">\n";
        for (std::size_t k = first; k < std::min(puzzles.size(), first + perPage); ++k) {
            // Counts through the whole book, not the page, so a solution carries its puzzle's
            // number although the two passes split pages differently.
            std::string heading = "No." + std::to_string(k + 1);
            if (!solution)
                heading += " レベル" + std::to_string(puzzles[k].level);
            appendGrid(out, heading, puzzles[k], solution);
        }
        out += "</div></section>\n";
    }
}

}  // namespace

std::string bookHtml(const std::vector<BookPuzzle>& puzzles, const BookLayout& layout)
{
    const bool a4 = layout.paper == Paper::kA4;
    const int paperWidth = a4 ? 2100 : 2159;
    const int paperHeight = a4 ? 2970 : 2794;
    const int width = paperWidth - 2 * kMargin;
    const int height = paperHeight - kPageShort - 2 * kMargin;
    const int columns = layout.perPage >= 4 ? 2 : 1;
    const Sheet puzzleSheet(width, height, columns, layout.perPage / columns, kPuzzleHeading, kPuzzleGap);
    const Sheet solutionSheet(width, height, kSolutionColumns, kSolutionRows, kSolutionHeading, kSolutionGap);
    const std::string title = escaped(layout.title);
    // The rule of the reasons only where there are some: a book without keeps its bytes.
    bool explained = false;
    for (const BookPuzzle& puzzle : puzzles)
        explained = explained || !puzzle.reason.empty();
    std::string out = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                      "</title>\n<style>\n" +
                      css(layout, paperWidth, paperHeight, titleFont(layout.title, width), puzzleSheet, solutionSheet) +
                      (explained ? ".solutions .why{margin:0;font-size:2.4mm;line-height:3mm;white-space:nowrap}\n" : "") +
                      "</style>\n</head>\n<body>\n";
    out.reserve(puzzles.size() * 2600 + out.size());
    appendPages(out, puzzles, title, static_cast<std::size_t>(layout.perPage), false);
    if (layout.solutions)
        appendPages(out, puzzles, title + " 解答", kSolutionsPerPage, true);
    out += "</body>\n</html>\n";
    return out;
}
