// The depth-first search that the rating and the first solution share: branch on the cell
// that chooseBranchCell picks, try its digits in ascending order, run the logic after each,
// and go deeper while the grid holds no contradiction. What differs between the two, the
// logic on entering a level, the undo of a failed digit and what is told to a listener, is
// the Way record each passes:
//
//   kLogicFirst           run the logic on entering, before the depth is checked
//   kStopAtContradiction  the logic after a guess may stop at the first contradiction
//   Undo                  a record made before the first digit: restore(state) gives the
//                         grid back as it was then
//   trace                 the listener (rating_trace.h)
//   stalled(rating, d)    the logic stopped at depth d with the grid unsolved
//
// Included after solver/lanes.h, so that the search is built for the kind of lanes of the
// file that includes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "solver/rating_trace.h"
#include "solver/solver.h"
#include "solver/work_state.h"

// Why a guess's grid was thrown away; read only for a listener, after the logic of the
// guess failed (consistent: hasContradiction found nothing, so the guesses after it failed).
template <class L> GuessFailure failureOf(const WorkState& s, bool consistent)
{
    if (consistent)
        return GuessFailure::deeper;
    if (s.clash)
        return GuessFailure::clash;
    return s.hasDeadCell<L>() ? GuessFailure::deadCell : GuessFailure::noPlace;
}

// Every call that finds the solution leaves the grid solved.
template <class L, class Way> bool Solver::branchSearch(Way way)
{
    ++depth;
    if constexpr (Way::kLogicFirst)
        if (state.runLogic<L>(rating.level, rating.solvedSweep, false, way.trace))
            return true;
    if (depth > kMaxDepth)
        return false;
    const int cell = state.chooseBranchCell();
    const DigitSet cands = state.cand[cell];
    way.stalled(rating, depth);
    const typename Way::Undo undo(state);
    for (std::int16_t d = 1; d <= 9; ++d) {
        if (!(cands & (1u << (d - 1))))
            continue;
        const std::size_t mark = way.trace.mark();
        const std::size_t guess = way.trace.guess(cell, cands, d, depth);
        state.place(cell, d);
        // The logic's answer is whether the grid is solved.
        if (state.runLogic<L>(rating.level, rating.solvedSweep, Way::kStopAtContradiction, way.trace))
            return true;
        const bool consistent = !state.hasContradiction<L>();
        if (consistent && branchSearch<L>(way))
            return true;
        if constexpr (decltype(way.trace)::kListening)
            way.trace.failed(mark, guess, failureOf<L>(state, consistent));
        undo.restore(state);
        state.recomputeCandidates<L>();
    }
    --depth;
    return false;
}
