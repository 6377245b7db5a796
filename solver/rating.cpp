// Logic sweeps and the Level rating search.
#include "solver/solver.h"

namespace {
constexpr std::int16_t kMaxDepth = 89;
constexpr int kMaxSweeps = 9;
constexpr int kMaxFruitless = 2;

// An empty cell without candidates, or a digit twice in a unit. Logic only removes
// candidates and adds digits, so neither can go away before the next undo: the sweeps
// cannot solve the grid any more, and the searches reject it through isConsistent. (At
// the top of rate, which branches without that check, such a grid still ends at Level 4
// without a solution, whatever further sweeps would have done.)
bool contradictionStays(const Grid& grid)
{
    for (int i = 0; i < 81; ++i) {
        const Cell& cell = *grid.cells[i];
        if (cell.valueBit == 0 && cell.candidates_ == 0)
            return true;
    }
    for (UnitKind kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            const std::uint8_t* unit = unitIndexes.unit[kind][u];
            DigitSet placed = 0;
            for (int k = 0; k < 9; ++k) {
                const DigitSet bit = grid.cells[unit[k]]->valueBit;
                if (bit & placed)
                    return true;
                placed = static_cast<DigitSet>(placed | bit);
            }
        }
    }
    return false;
}

bool unchangedSince(const Grid& grid, const DigitSet (&before)[81], std::uint32_t placedBefore,
                    const PlacementStack& placements)
{
    if (placements.size() != placedBefore)
        return false;
    for (int i = 0; i < 81; ++i)
        if (grid.cells[i]->candidates_ != before[i])
            return false;
    return true;
}
}  // namespace

std::int16_t Solver::logicSweep(const Grid& grid)
{
    std::int16_t sum = 0;
    for (UnitKind kind = 0; kind < 3; ++kind) {
        eliminatePlaced(grid, kind);
        sum = static_cast<std::int16_t>(sum + nakedSingles(grid));
        eliminatePlaced(grid, kind);
        sum = static_cast<std::int16_t>(sum + subsetsAndHiddenSingles(grid, kind));
    }
    sum = static_cast<std::int16_t>(sum + nakedSingles(grid));
    boxLine(grid);
    sum = static_cast<std::int16_t>(sum + nakedSingles(grid));
    return sum;
}

bool Solver::runLogic()
{
    int fruitless = 0;
    DigitSet before[81];
    for (std::int16_t r = 0; r < kMaxSweeps; ++r) {
        const std::uint32_t placedBefore = placements.size();
        for (int i = 0; i < 81; ++i)
            before[i] = work.cells[i]->candidates_;
        const std::int16_t n = logicSweep(work);
        fruitless = n == 0 ? fruitless + 1 : 0;
        if (fruitless > kMaxFruitless)
            return false;
        if (isSolved(work)) {
            solvedSweep = r;
            return true;
        }
        // Written only after a sweep that left the grid unsolved, so the Level of a puzzle
        // that logic completes lags one sweep behind.
        if (level < 3)
            level = r == 0 ? 1 : (r == 1 ? 2 : 3);
        // A grid that cannot be solved any more, or a sweep that changed nothing (the next
        // ones would repeat it), ends the run. Further sweeps could only raise a Level
        // below 3, which the guess that follows a failed run lifts to 4 or more anyway.
        if (contradictionStays(work) || unchangedSince(work, before, placedBefore, placements))
            return false;
    }
    return false;
}

bool Solver::rate()
{
    ++depth;
    if (runLogic()) {
        copyGrid(solution, work);
        return true;
    }
    if (depth > kMaxDepth)
        return false;
    std::int16_t col = 0;
    std::int16_t row = 0;
    const DigitSet cands = chooseBranchCell(col, row);
    const Level guessed = static_cast<Level>(depth / 2 + 4);
    if (level < guessed)
        level = guessed;
    for (std::int16_t d = 1; d <= 9; ++d) {
        if (!(cands & (1u << (d - 1))))
            continue;
        const std::uint16_t mark = static_cast<std::uint16_t>(placements.size());
        placeAt(col, row, d);
        if (runLogic()) {
            copyGrid(solution, work);
            return true;
        }
        if (isConsistent(work) == 0 && rate()) {
            copyGrid(solution, work);
            return true;
        }
        undoTo(mark);
        recomputeCandidates();
    }
    --depth;
    return false;
}
