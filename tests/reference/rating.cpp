// Logic sweeps and the Level rating search.
#include "tests/reference/solver.h"

namespace reference {

namespace {
constexpr std::int16_t kMaxDepth = 89;
constexpr int kMaxSweeps = 9;
constexpr int kMaxFruitless = 2;

// A grid that logic can no longer change or solve, seen after a sweep: an empty cell
// without candidates or a digit twice in a unit (logic only removes candidates and adds
// digits, so neither goes away before the next undo), or a sweep that changed nothing
// (the next ones would repeat it). The searches reject the first kind through
// hasContradiction; at the top of rate, which branches without that check, such a grid still
// ends at Level 4 without a solution, whatever further sweeps would have done.
struct SweepWatch {
    DigitSet candidates[81];
    std::uint32_t placed;

    void take(const Grid& grid, std::uint32_t placedNow)
    {
        for (int i = 0; i < 81; ++i)
            candidates[i] = grid[i].candidates_;
        placed = placedNow;
    }

    // Also takes the grid as it is now for the next sweep.
    bool settled(const Grid& grid, std::uint32_t placedNow)
    {
        // Only a new digit can make a unit hold one twice.
        const bool newDigits = placedNow != placed;
        bool same = !newDigits;
        bool deadCell = false;
        for (int i = 0; i < 81; ++i) {
            const Cell& cell = grid[i];
            same = same && cell.candidates_ == candidates[i];
            deadCell = deadCell || (cell.valueBit == 0 && cell.candidates_ == 0);
            candidates[i] = cell.candidates_;
        }
        placed = placedNow;
        return same || deadCell || (newDigits && digitTwiceInAUnit(grid));
    }

    static bool digitTwiceInAUnit(const Grid& grid)
    {
        for (UnitKind kind = 0; kind < 3; ++kind) {
            for (int u = 0; u < 9; ++u) {
                const std::uint8_t* unit = kTables.unit[kind][u];
                DigitSet placedInUnit = 0;
                for (int k = 0; k < 9; ++k) {
                    const DigitSet bit = grid[unit[k]].valueBit;
                    if (bit & placedInUnit)
                        return true;
                    placedInUnit = static_cast<DigitSet>(placedInUnit | bit);
                }
            }
        }
        return false;
    }
};
}  // namespace

std::int16_t Solver::logicSweep(Grid& grid)
{
    std::int16_t sum = 0;
    for (UnitKind kind = 0; kind < 3; ++kind) {
        eliminatePlaced(grid, kind);
        const std::int16_t singles = nakedSingles(grid);
        sum = static_cast<std::int16_t>(sum + singles);
        // Without a new digit the second pass would remove nothing the first did not.
        if (singles != 0)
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
    SweepWatch watch;
    watch.take(work, placements.size());
    for (std::int16_t r = 0; r < kMaxSweeps; ++r) {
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
        // Further sweeps of a settled grid could only raise a Level below 3, which the
        // guess that follows a failed run lifts to 4 or more anyway.
        if (watch.settled(work, placements.size()))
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
        if (!hasContradiction(work) && rate()) {
            copyGrid(solution, work);
            return true;
        }
        undoTo(mark);
        recomputeCandidates();
    }
    --depth;
    return false;
}

}  // namespace reference
