// Backtracking searches: counting solutions up to two, and the first solution.
//
// Both search depth-first: branch on the cell that chooseBranchCell picks, try its digits
// in ascending order and run the logic after every guess. The logic never removes a digit
// that a solution could use and the search is complete, so whether a branch holds no
// solution, one or more is what a fast counting search (countUpTo) says for the grid with
// the branch's digit. What the Solver's search adds is its order, which decides the first
// of several solutions, and one quirk: after a failed digit the candidate sets are
// recomputed, and when that leaves the branching cell a single digit, the next logic pass
// puts that digit in place of each later digit tried there. Such a branch searches the
// single digit's branch once more and reaches its solutions again; a solution reached
// again is the same solution, so the count is how many different ones there are, up to
// two, which the counting search gives at once. The first of several follows the Solver's
// search, taking every branch without a solution, and every branch with exactly one, from
// the counting search. The first solution alone is searched as it is, which on the grids
// it gets is the faster way.
#include "solver/fast_count.h"
#include "solver/solver.h"

#include "solver/lanes.h"  // last: see there
#include "solver/branch_search.h"  // built for those lanes

namespace {

// The first solution's search: no logic on entering a level (the puzzle's own grid is
// searched from its candidate sets as prepare left them), the whole logic after every
// guess, and a failed digit undone by its trail.
struct FirstSolutionSearch {
    static constexpr bool kLogicFirst = false;
    static constexpr bool kStopAtContradiction = false;
    struct Undo {
        std::uint32_t mark;

        explicit Undo(const WorkState& s) : mark(s.trailSize) {}
        void restore(WorkState& s) const { s.undoTo(mark); }
    };
    NoTrace trace;

    void stalled(Rating&, std::int16_t) {}
};

}  // namespace

template <class L> bool Solver::countWith()
{
    Digits digits;
    counted.count = countUpToWith<L>(state.bit, 2, &digits);
    if (counted.count == 2) {
        if (!firstOfSeveral)
            return false;
        state.prepare<L>();
        if (!firstSolution<L>(digits))
            return false;
    }
    if (counted.count > 0)
        counted.solution = digits;
    return counted.count == 1;
}

template <class L> bool Solver::solveFirstWith(Grid& destination)
{
    // The search itself: on the grids it gets (three seed boxes, or a puzzle with one
    // solution) it meets few dead branches, fewer than the counts it would take to skip
    // them.
    state.prepare<L>();
    const bool solved = branchSearch<L>(FirstSolutionSearch{});
    if (solved) {
        // The puzzle's digits as givens, those that the search found not.
        Digits digits;
        state.readDigits(digits);
        Digits givens;
        for (int i = 0; i < 81; ++i)
            givens[i] = state.given[i] ? digits[i] : 0;
        copyDigits(destination, digits, givens);
    }
    return solved;
}

namespace {

// The digit that the search's logic leaves in the branching cell when it tries `digit`
// there: `first` tells the first digit tried, which starts from the sets as they were.
DigitSet triedDigit(const WorkState& s, int cell, DigitSet digit, bool first)
{
    if (first)
        return digit;
    const DigitSet recomputed =
        static_cast<DigitSet>(kAllDigits & ~(s.units[kRows][kTables.unitOf[kRows][cell]] |
                                             s.units[kColumns][kTables.unitOf[kColumns][cell]] |
                                             s.units[kBoxes][kTables.unitOf[kBoxes][cell]]));
    return singleBit(recomputed) ? recomputed : digit;
}

}  // namespace

// Tries the digit in the branching cell as the search does and runs the logic after it.
template <class L> void Solver::branchTo(int cell, std::int16_t digit, bool first)
{
    // The search undoes every failed digit and recomputes the candidate sets, so a digit
    // after the first one starts from the recomputed sets.
    if (!first)
        state.recomputeCandidates<L>();
    state.place(cell, digit);
    Level ignoredLevel = rating.level;
    std::int16_t ignoredSweep = rating.solvedSweep;
    state.runLogic<L>(ignoredLevel, ignoredSweep);
}

// From the state that prepare left, the first solution in the search order; the
// grid has at least two.
template <class L> bool Solver::firstSolution(Digits& digits)
{
    for (;;) {
        const int cell = state.chooseBranchCell();
        const DigitSet cands = state.cand[cell];
        if (state.bit[cell] != 0)
            return false;  // a full grid: it has one solution or none
        const DigitSet lowest = static_cast<DigitSet>(lowestBit(cands));
        int descend = 0;
        for (std::int16_t d = 1; d <= 9 && descend == 0; ++d) {
            const DigitSet b = static_cast<DigitSet>(1u << (d - 1));
            if (!(cands & b))
                continue;
            DigitSet guess[81];
            for (int i = 0; i < 81; ++i)
                guess[i] = state.bit[i];
            guess[cell] = triedDigit(state, cell, b, b == lowest);
            const std::int32_t n = countUpToWith<L>(guess, 2, &digits);
            if (n == 1)
                return true;
            if (n == 2)
                descend = d;
        }
        if (descend == 0)
            return false;  // not reached: this branch holds two solutions or more
        branchTo<L>(cell, static_cast<std::int16_t>(descend), (1u << (descend - 1)) == lowest);
    }
}

// The build of this file's kind of lanes.
template bool Solver::countWith<ThisLanes>();
template bool Solver::solveFirstWith<ThisLanes>(Grid&);
