/*
 * Edits the puzzle grid cell by cell and works out which digits an empty cell can still take. For
 * a hint, candidatesAt rebuilds the candidates of the whole grid through eliminateUnits, and
 * writeHint turns a set into memo text. Candidates are stored in the cells, so they go stale once
 * a digit changes.
 */
#include "game/board.h"

#include <string>

void Board::clearAll()
{
    for (int i = 0; i < 81; ++i)
        puzzle[i].setGiven(0);
}

void Board::restart()
{
    for (int i = 0; i < 81; ++i) {
        if (!puzzle[i].isGiven())
            puzzle[i].setGiven(0);
    }
}

std::int16_t Board::digitAt(std::int16_t row, std::int16_t col) const
{
    return puzzle.at(row, col).digit();
}

bool Board::clearCellAt(std::int16_t row, std::int16_t col)
{
    Cell& cell = puzzle.at(row, col);
    if (cell.digit() == 0)
        return false;
    cell.setGiven(0);
    return true;
}

bool Board::clearPlayerDigitAt(std::int16_t row, std::int16_t col)
{
    Cell& cell = puzzle.at(row, col);
    if (cell.digit() == 0 || cell.isGiven())
        return false;
    cell.setValue(0);
    return true;
}

DigitSet Board::candidatesAt(std::int16_t row, std::int16_t col)
{
    // Elimination only removes digits, so each call must start from full sets, or digits erased
    // since the last call would stay excluded.
    for (int i = 0; i < 81; ++i)
        puzzle[i].setCandidates(kAllDigits);
    eliminateUnits(kRows);
    eliminateUnits(kColumns);
    eliminateUnits(kBoxes);
    return puzzle.at(row, col).candidates();
}

void Board::eliminateUnits(UnitKind kind)
{
    for (std::int16_t u = 0; u < 9; ++u) {
        for (std::int16_t k = 0; k < 9; ++k) {
            std::int16_t col, row;
            // unitCell fills col before row, the reverse of the order at() takes.
            unitCell(kind, k, u, col, row);
            std::int16_t d = puzzle.at(row, col).digit();
            if (d == 0)
                continue;
            for (std::int16_t m = 0; m < 9; ++m) {
                unitCell(kind, m, u, col, row);
                Cell& other = puzzle.at(row, col);
                // Filled cells are skipped and so keep the full set.
                if (other.digit() == 0)
                    other.setCandidates(other.candidates() & allBut(d));
            }
        }
    }
}

bool Board::writeHint(std::int16_t row, std::int16_t col, std::int16_t set)
{
    if (set <= 0)
        return false;
    Cell& cell = puzzle.at(row, col);
    const std::string text = digitsText(set);
    // An unchanged memo counts as no change for the caller.
    if (text == cell.memo())
        return false;
    cell.setMemo(text.c_str());
    return true;
}
