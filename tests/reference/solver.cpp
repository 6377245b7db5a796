// Solver state: construction, the placement trail and candidate bookkeeping.
#include "tests/reference/solver.h"

namespace reference {

// A false answer only means that none of the three signs shows yet; the searches still have to
// branch to learn whether the grid has a solution.
bool hasContradiction(const Grid& grid)
{
    for (int i = 0; i < 81; ++i) {
        const Cell& cell = grid[i];
        if (cell.valueBit == 0 && cell.candidates_ == 0)
            return true;
    }
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            DigitSet placed = 0;
            DigitSet offered = 0;
            std::int32_t empties = 0;
            const std::uint8_t* unit = kTables.unit[kind][u];
            for (int k = 0; k < 9; ++k) {
                const Cell& cell = grid[unit[k]];
                if (cell.valueBit != 0) {
                    if (cell.valueBit & placed)
                        return true;
                    placed = static_cast<DigitSet>(placed | cell.valueBit);
                } else {
                    ++empties;
                }
                // Filled cells count here too. nakedSingles leaves them an empty set, which adds
                // nothing, but after recomputeCandidates they carry all nine digits, and then the
                // size test below cannot fire for their unit.
                offered = static_cast<DigitSet>(offered | cell.candidates_);
            }
            // Three empty cells that offer only 4 and 7 between them give 2 < 3: one cell must
            // stay empty.
            if (countBits(offered) < empties)
                return true;
        }
    }
    return false;
}

void copyGrid(Grid& destination, const Grid& source)
{
    for (int i = 0; i < 81; ++i) {
        Cell& d = destination[i];
        const Cell& s = source[i];
        d.clear();
        if (s.isGiven())
            d.setGiven(s.digit());
        else
            d.setValue(s.digit());
    }
}

Solver::Solver(const Grid& source) : depth(0), level(1), solvedSweep(1), Nums(0), ansCount(0)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const std::int16_t d = source.at(r, c).digit();
            if (d != 0)
                ++Nums;
            // Every digit of the source becomes a given here, so no search can overwrite it.
            work.at(r, c) = Cell(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), d);
            solution.at(r, c) = Cell(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), d);
        }
    }
    // countSolutions and solveFirst pick a branching cell before any sweep has run, so the
    // candidates must be ready here.
    recomputeCandidates();
}

bool Solver::place(Cell& cell, std::int16_t digit)
{
    if (digit <= 0)
        return false;
    if (!cell.setValue(digit))
        return false;
    // Only a successful placement gets on the trail, so undoTo never clears a given or a cell that
    // refused its digit.
    placements.push(&cell);
    return true;
}

bool Solver::placeAt(std::int16_t col, std::int16_t row, std::int16_t digit)
{
    return place(work.at(row, col), digit);
}

// Callers take the mark before a guess, so the guess goes together with every digit logic derived
// from it: with mark 5 and 12 entries, the latest 7 cells are cleared. Candidates stay narrowed
// until recomputeCandidates runs.
void Solver::undoTo(std::uint16_t mark)
{
    while (placements.size() > mark) {
        Cell* cell = placements.top();
        placements.pop();
        cell->clear();
    }
}

void Solver::recomputeCandidates()
{
    // Same result as resetting every set to 511 and running eliminatePlaced for rows,
    // columns and boxes: an empty cell keeps the digits that none of its units holds.
    DigitSet inRow[9] = {};
    DigitSet inCol[9] = {};
    DigitSet inBox[9] = {};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const DigitSet bit = work[r * 9 + c].valueBit;
            inRow[r] = static_cast<DigitSet>(inRow[r] | bit);
            inCol[c] = static_cast<DigitSet>(inCol[c] | bit);
            // Boxes are numbered down the columns here: row 0, column 3 is in box 3. The lookup
            // below must use the same formula.
            inBox[(c / 3) * 3 + r / 3] = static_cast<DigitSet>(inBox[(c / 3) * 3 + r / 3] | bit);
        }
    }
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            Cell& cell = work[r * 9 + c];
            if (cell.valueBit != 0) {
                cell.candidates_ = kAllDigits;
            } else {
                // With 1 and 2 in the row, 2 and 5 in the column and 9 in the box, the cell keeps
                // 3, 4, 6, 7 and 8.
                const DigitSet taken =
                    static_cast<DigitSet>(inRow[r] | inCol[c] | inBox[(c / 3) * 3 + r / 3]);
                cell.candidates_ = static_cast<DigitSet>(kAllDigits & ~taken);
            }
        }
    }
}

void Solver::eliminatePlaced(Grid& grid, UnitKind kind)
{
    for (int u = 0; u < 9; ++u) {
        const std::uint8_t* unit = kTables.unit[kind][u];
        DigitSet placed = 0;
        for (int k = 0; k < 9; ++k)
            placed = static_cast<DigitSet>(placed | grid[unit[k]].valueBit);
        if (placed == 0)
            continue;
        const DigitSet keep = static_cast<DigitSet>(~placed);
        for (int k = 0; k < 9; ++k) {
            Cell& cell = grid[unit[k]];
            if (cell.valueBit == 0)
                cell.candidates_ = static_cast<DigitSet>(cell.candidates_ & keep);
        }
    }
}

// Picks the empty cell with the fewest candidates, the first in row order on a tie. A cell without
// candidates wins with 0, and the empty set returned makes the caller's digit loop try nothing.
DigitSet Solver::chooseBranchCell(std::int16_t& col, std::int16_t& row)
{
    std::int32_t best = 9;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = work[r * 9 + c];
            if (cell.valueBit == 0) {
                const std::int32_t n = countBits(cell.candidates_);
                // A cell with nine candidates never beats the starting 9, so on an empty or a full
                // grid col and row keep the caller's values, which must therefore be valid
                // indices.
                if (n < best) {
                    best = n;
                    col = static_cast<std::int16_t>(c);
                    row = static_cast<std::int16_t>(r);
                }
            }
        }
    }
    return work.at(row, col).candidates_;
}

}  // namespace reference
