/*
 * Builds the whole print page as one string. The paper size less its margins gives a content box,
 * from which two sheet geometries are computed, one for puzzles and one for solutions; the style
 * sheet and the page markup are then written to match. The same pass over the puzzles runs once
 * for the puzzle pages and, if asked for, again for the solution pages, so numbers and order
 * agree. Sizes stay integers throughout and become text only when written out.
 */
#include "tools/numpl-cli/book_html.h"

#include <algorithm>
#include <cstdio>

namespace {

// Lengths are whole tenths of a millimetre, so that no floating point (and no system's
// formatting of it) reaches the page.
constexpr int kMargin = 150;
constexpr int kTitleBlock = 120;  // the title line and the space under it
constexpr int kSlack = 20;        // what the page keeps free, lest rounding push a grid over
constexpr int kPuzzleHeading = 70;
constexpr int kPuzzleGap = 80;
constexpr int kSolutionHeading = 60;
constexpr int kSolutionGap = 60;
constexpr int kSolutionColumns = 3;
constexpr int kSolutionRows = 4;
constexpr int kSolutionsPerPage = kSolutionColumns * kSolutionRows;
constexpr int kOuterLine = 8;  // the grid's frame and the lines between boxes
constexpr int kInnerLine = 2;  // the lines between cells

// Takes tenths that are not negative, since a negative remainder would put a second sign after the
// point. 853 gives "85.3mm".
std::string mm(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%dmm", tenths / 10, tenths % 10);
    return text;
}

// Pages of this many grids, columns by rows, in the paper's content box.
struct Sheet {
    int columns;
    int rows;
    int heading;
    int gap;
    int grid;  // nine cells of whole tenths and the frame

    // Finds the largest grid that fits both ways. A4 with four puzzles has a box of 1800 by 2670:
    // across is (1800 - 80) / 2 = 860, down is (2670 - 120 - 20 - 80) / 2 - 70 = 1155, so the
    // width decides.
    Sheet(int width, int height, int columns, int rows, int heading, int gap)
        : columns(columns), rows(rows), heading(heading), gap(gap)
    {
        const int across = (width - (columns - 1) * gap) / columns;
        const int down = (height - kTitleBlock - kSlack - (rows - 1) * gap) / rows - heading;
        // The frame comes off first, then the rest is rounded down to a multiple of nine, so that
        // every cell has the same whole size: 860 leaves 844, which gives cells of 93 and a grid
        // of 853.
        grid = (std::min(across, down) - 2 * kOuterLine) / 9 * 9 + 2 * kOuterLine;
    }
    int cell() const { return (grid - 2 * kOuterLine) / 9; }
};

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
    // Font sizes multiply before they divide, to keep the tenths: a cell of 93 gets 93 * 6 / 10 =
    // 55, or 5.5mm.
    return c + " .grids{grid-template-columns:repeat(" + std::to_string(sheet.columns) + "," +
           mm(sheet.grid) + ");gap:" + mm(sheet.gap) + "}\n" + c + " h2{height:" + mm(sheet.heading) +
           ";line-height:" + mm(sheet.heading) + ";font-size:" + mm(sheet.heading * 6 / 10) + "}\n" + c +
           " .grid{grid-template-columns:repeat(9," + mm(sheet.cell()) + ");grid-auto-rows:" + mm(sheet.cell()) +
           ";font-size:" + mm(sheet.cell() * 6 / 10) + "}\n";
}

std::string css(const BookLayout& layout, const Sheet& puzzles, const Sheet& solutions, int height)
{
    const bool a4 = layout.paper == Paper::kA4;
    const std::string thin = mm(kInnerLine) + " solid #000";
    const std::string thick = mm(kOuterLine);
    // The page margin must be the one subtracted from the paper size, and the height of .grids the
    // one Sheet divides among its rows, or the grids no longer fit. With border-box the lines lie
    // inside the cells and add nothing to the grid's width. Spans are numbered row by row: every
    // third closes a box sideways, and 19 to 27 and 46 to 54 are the third and sixth rows.
    return "@page{size:" + std::string(a4 ? "A4" : "letter") + ";margin:" + mm(kMargin) +
           "}\n"
           "html,body{margin:0;padding:0}\n"
           "body{font-family:\"Noto Sans CJK JP\",\"Yu Gothic\",\"Meiryo\",\"Hiragino Sans\",sans-serif;"
           "color:#000;background:#fff}\n"
           ".page{break-after:page;break-inside:avoid}\n"
           ".page:last-child{break-after:auto}\n"
           "h1{margin:0;height:" + mm(kTitleBlock) + ";line-height:" + mm(kTitleBlock * 7 / 10) +
           ";font-size:" + mm(60) + ";text-align:center;font-weight:bold}\n"
           ".grids{display:grid;justify-content:center;align-content:space-evenly;height:" +
           mm(height - kTitleBlock - kSlack) + "}\n"
           "h2{margin:0;font-weight:bold;white-space:nowrap}\n"
           ".grid{display:grid;border:" + thick + " solid #000;break-inside:avoid}\n"
           ".grid span{box-sizing:border-box;border-right:" + thin + ";border-bottom:" + thin +
           ";display:flex;align-items:center;justify-content:center;font-weight:bold}\n"
           ".grid span:nth-child(3n){border-right-width:" + thick + "}\n"
           ".grid span:nth-child(9n){border-right:none}\n"
           ".grid span:nth-child(n+19):nth-child(-n+27),.grid span:nth-child(n+46):nth-child(-n+54)"
           "{border-bottom-width:" + thick + "}\n"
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
        // Both strings need 81 characters, since they are indexed without a check. The given alone
        // decides the class, even when the digit written comes from the solution.
        const char given = puzzle.givens[i];
        if (!solution)
            out += given == '0' ? std::string("<span></span>") : std::string("<span>") + given + "</span>";
        else
            out += std::string(given == '0' ? "<span class=\"f\">" : "<span class=\"g\">") + puzzle.solution[i] +
                   "</span>";
    }
    out += "</div></div>\n";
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
    const int width = (a4 ? 2100 : 2159) - 2 * kMargin;
    const int height = (a4 ? 2970 : 2794) - 2 * kMargin;
    const int columns = layout.perPage >= 4 ? 2 : 1;
    // The columns must divide perPage, so that the sheet has as many places as a page receives: 6
    // gives two columns by three rows, 2 gives one by two.
    const Sheet puzzleSheet(width, height, columns, layout.perPage / columns, kPuzzleHeading, kPuzzleGap);
    const Sheet solutionSheet(width, height, kSolutionColumns, kSolutionRows, kSolutionHeading, kSolutionGap);
    // Escaped once here, because the title goes into the markup as it is, in the head and on each
    // page.
    const std::string title = escaped(layout.title);
    std::string out = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                      "</title>\n<style>\n" + css(layout, puzzleSheet, solutionSheet, height) + "</style>\n</head>\n<body>\n";
    out.reserve(puzzles.size() * 2600 + out.size());
    appendPages(out, puzzles, title, static_cast<std::size_t>(layout.perPage), false);
    if (layout.solutions)
        appendPages(out, puzzles, title + " 解答", kSolutionsPerPage, true);
    out += "</body>\n</html>\n";
    return out;
}
