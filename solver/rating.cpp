// Logic sweeps and the Level rating search.
#include "solver/solver.h"

namespace {
constexpr std::int16_t kMaxDepth = 89;
constexpr int kMaxSweeps = 9;
constexpr int kMaxFruitless = 2;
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
