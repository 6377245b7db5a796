// Backtracking searches: counting solutions up to two, and the first solution.
#include "tests/reference/solver.h"

namespace reference {

namespace {
constexpr std::int16_t kMaxDepth = 89;

bool sameDigits(const Grid& a, const Grid& b)
{
    for (int i = 0; i < 81; ++i) {
        if (a[i].digit() != b[i].digit())
            return false;
    }
    return true;
}
}  // namespace

bool Solver::countSolutions()
{
    ++depth;
    if (depth > kMaxDepth)
        return false;
    std::int16_t col = 0;
    std::int16_t row = 0;
    const DigitSet cands = chooseBranchCell(col, row);
    // Branching starts before any logic has run; a filled branching cell means a full grid.
    if (work.at(row, col).valueBit == 0) {
        for (std::int16_t d = 1; d <= 9; ++d) {
            if (!(cands & (1u << (d - 1))))
                continue;
            const std::uint16_t mark = static_cast<std::uint16_t>(placements.size());
            placeAt(col, row, d);
            runLogic();
            if (!hasContradiction(work)) {
                countSolutions();
                if (ansCount > 1)
                    return false;
            }
            undoTo(mark);
            recomputeCandidates();
        }
    }
    --depth;
    const bool solved = isSolved(work);
    if (solved) {
        // A branch can be searched twice (see the counting search in the engine); the
        // solution it reaches again is no second one.
        if (ansCount == 0) {
            copyGrid(solution, work);
            ++ansCount;
        } else if (!sameDigits(solution, work)) {
            ++ansCount;
        }
    }
    return solved;
}

bool Solver::solveFirst(Grid& destination)
{
    ++depth;
    if (depth > kMaxDepth)
        return false;
    std::int16_t col = 0;
    std::int16_t row = 0;
    const DigitSet cands = chooseBranchCell(col, row);
    for (std::int16_t d = 1; d <= 9; ++d) {
        if (!(cands & (1u << (d - 1))))
            continue;
        const std::uint16_t mark = static_cast<std::uint16_t>(placements.size());
        placeAt(col, row, d);
        runLogic();
        if (isSolved(work)) {
            copyGrid(destination, work);
            return true;
        }
        if (!hasContradiction(work) && solveFirst(destination))
            return true;
        undoTo(mark);
        recomputeCandidates();
    }
    --depth;
    return false;
}

}  // namespace reference
