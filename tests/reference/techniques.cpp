// The logic techniques. Several are narrower than their textbook namesakes, and which
// puzzles they finish decides the Level, so the rules here are kept exactly.
#include "tests/reference/solver.h"

namespace reference {

namespace {

// The hidden-single tally shared by all solvers. It only ever answers which digits were
// counted exactly once, so two masks hold it: seen once, and seen more than once.
struct UniqueTally {
    DigitSet once;
    DigitSet more;

    void count(std::int16_t set)
    {
        const DigitSet s = static_cast<DigitSet>(set & kAllDigits);
        more = static_cast<DigitSet>(more | (once & s));
        once = static_cast<DigitSet>(once | s);
    }
    // The digit counted exactly once when it is the only such one, else -1.
    std::int16_t answer() const
    {
        const DigitSet exactlyOnce = static_cast<DigitSet>(once & ~more);
        if (countBits(exactlyOnce) != 1)
            return -1;
        return digitOf(static_cast<std::int16_t>(exactlyOnce));
    }
};
UniqueTally uniqueTally = {0, 0};

// Sizes of all digit sets, looked up in the hot loops instead of counted.
struct SetSizes {
    std::uint8_t of[kAllDigits + 1];
    constexpr SetSizes() : of()
    {
        for (int s = 0; s <= kAllDigits; ++s)
            of[s] = static_cast<std::uint8_t>(countBits(s));
    }
};
constexpr SetSizes kSetSizes;

inline std::int32_t setSize(DigitSet set)
{
    return set <= kAllDigits ? kSetSizes.of[set] : countBits(set);
}

void removeDigits(Cell& cell, DigitSet digits)
{
    cell.candidates_ = static_cast<DigitSet>(cell.candidates_ ^ (cell.candidates_ & digits));
}

// One unit's walk for naked subsets of one size. Returns whether anything was eliminated.
bool subsetRuns(Grid& grid, const std::uint8_t* unit, std::int16_t size)
{
    bool changed = false;
    DigitSet run = 0;
    std::int16_t n = 0;
    for (int k = 0; k < 9; ++k) {
        const DigitSet x = grid[unit[k]].candidates_;
        if (setSize(x) != size)
            continue;
        if (n >= 1 && x == run) {
            if (n >= size - 1) {
                // At once, mid-walk: the cells read later see their changed sets.
                for (int q = 0; q < 9; ++q) {
                    Cell& cell = grid[unit[q]];
                    if (cell.candidates_ != run && cell.valueBit == 0 && (cell.candidates_ & run)) {
                        removeDigits(cell, run);
                        changed = true;
                    }
                }
            }
            ++n;
        } else {
            run = x;
            n = 1;
        }
    }
    return changed;
}

// How many cells of the unit have each number of candidates.
void countBySize(const Grid& grid, const std::uint8_t* unit, int (&cellsOfSize)[10])
{
    for (int& n : cellsOfSize)
        n = 0;
    for (int k = 0; k < 9; ++k)
        ++cellsOfSize[setSize(grid[unit[k]].candidates_)];
}

}  // namespace

std::int16_t Solver::nakedSingles(Grid& grid)
{
    std::int16_t count = 0;
    for (int i = 0; i < 81; ++i) {
        Cell& cell = grid[i];
        const DigitSet set = cell.candidates_;
        if (set != 0 && (set & (set - 1)) == 0) {  // exactly one digit
            // Peers are not narrowed here, so two cells of a unit may both take the same
            // digit; the searches catch that through hasContradiction and isSolved.
            place(cell, digitOf(static_cast<std::int16_t>(cell.candidates_)));
            ++count;
        }
        if (cell.valueBit != 0)
            cell.candidates_ = 0;
    }
    return count;
}

void Solver::nakedSubsets(Grid& grid, UnitKind kind, std::int16_t size)
{
    for (int u = 0; u < 9; ++u)
        subsetRuns(grid, kTables.unit[kind][u], size);
}

std::int16_t Solver::tallyUnique(std::uint8_t reset, std::int16_t set)
{
    if (reset)
        uniqueTally = {0, 0};
    uniqueTally.count(set);
    return uniqueTally.answer();
}

bool Solver::findCellWithDigit(UnitKind kind, DigitSet bit, std::int16_t unit, std::int16_t& col,
                               std::int16_t& row)
{
    const std::uint8_t* cells = kTables.unit[kind][unit];
    for (int k = 0; k < 9; ++k) {
        Cell& cell = work[cells[k]];
        if (cell.valueBit == 0 && (cell.candidates_ & bit)) {
            cell.candidates_ = bit;
            col = static_cast<std::int16_t>(cells[k] % 9);
            row = static_cast<std::int16_t>(cells[k] / 9);
            return true;
        }
    }
    return false;
}

std::int16_t Solver::hiddenSingles(const Grid& grid, UnitKind kind)
{
    std::int16_t count = 0;
    for (std::int16_t u = 0; u < 9; ++u) {
        const std::uint8_t* unit = kTables.unit[kind][u];
        // tallyUnique over the unit's empty cells, of which only the last answer counts:
        // the tally is kept here and answers once.
        UniqueTally tally = {0, 0};
        bool anyEmpty = false;
        for (int k = 0; k < 9; ++k) {
            const Cell& cell = grid[unit[k]];
            if (cell.valueBit == 0) {
                tally.count(static_cast<std::int16_t>(cell.candidates_));
                anyEmpty = true;
            }
        }
        if (!anyEmpty)
            continue;
        uniqueTally = tally;
        const std::int16_t found = tally.answer();
        if (found > 0) {
            std::int16_t col = 0;
            std::int16_t row = 0;
            if (findCellWithDigit(kind, static_cast<DigitSet>(1u << (found - 1)), u, col, row)) {
                place(work.at(row, col), found);
                ++count;
            }
        }
    }
    return count;
}

std::int16_t Solver::subsetsAndHiddenSingles(Grid& grid, UnitKind kind)
{
    // Sizes 2 to 5 over all units of the kind. The units of one kind share no cell, so
    // taking all sizes unit by unit gives the same result; and a size with fewer than
    // `size` cells of that many candidates cannot eliminate anything, so it is skipped.
    for (int u = 0; u < 9; ++u) {
        const std::uint8_t* unit = kTables.unit[kind][u];
        int cellsOfSize[10];
        countBySize(grid, unit, cellsOfSize);
        for (std::int16_t size = 2; size <= 5; ++size) {
            if (cellsOfSize[size] >= size && subsetRuns(grid, unit, size))
                countBySize(grid, unit, cellsOfSize);
        }
    }
    return hiddenSingles(grid, kind);
}

void Solver::boxLine(Grid& grid)
{
    claimLines(grid, 1);
    claimLines(grid, 0);
}

void Solver::claimLines(Grid& grid, std::uint8_t byRows)
{
    const int dir = byRows ? 1 : 0;
    for (std::int16_t line = 0; line < 9; ++line) {
        // Claiming changes candidates only, so the digits placed in the line stay the same
        // for all three segments.
        const DigitSet free = lineFree(byRows, grid, line, kAllDigits);
        for (int s = 0; s < 3; ++s) {
            const int entry = line * 3 + s;
            DigitSet inSegment = 0;
            for (int t = 0; t < 3; ++t)
                inSegment = static_cast<DigitSet>(
                    inSegment | grid[kTables.segment[dir][entry][t]].candidates_);
            inSegment = static_cast<DigitSet>(inSegment & free);
            DigitSet restOfLine = 0;
            for (int t = 0; t < 6; ++t)
                restOfLine = static_cast<DigitSet>(
                    restOfLine | grid[kTables.lineRest[dir][entry][t]].candidates_);
            if (restOfLine == 0)
                continue;
            const DigitSet claimed = static_cast<DigitSet>(inSegment & ~restOfLine);
            if (claimed == 0)
                continue;
            for (int t = 0; t < 6; ++t) {
                Cell& cell = grid[kTables.boxRest[dir][entry][t]];
                if (cell.candidates_ & claimed)
                    removeDigits(cell, claimed);
            }
        }
    }
}

DigitSet Solver::lineFree(std::uint8_t byRows, const Grid& grid, std::int16_t line, std::int16_t set)
{
    DigitSet placed = 0;
    for (int i = 0; i < 9; ++i) {
        const Cell& cell = byRows ? grid.at(line, i) : grid.at(i, line);
        placed = static_cast<DigitSet>(placed | cell.valueBit);
    }
    return static_cast<DigitSet>(static_cast<DigitSet>(set) & ~placed);
}

}  // namespace reference
