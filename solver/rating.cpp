// Logic sweeps and the Level rating search. Built once for each kind of lanes.
#include "solver/solver.h"

#include "solver/lanes.h"  // last: see there
#include "solver/branch_search.h"  // built for those lanes

namespace {
constexpr int kMaxSweeps = 9;
constexpr int kMaxFruitless = 2;

// A grid that logic can no longer change or solve, seen after a sweep: an empty cell
// without candidates or a digit twice in a unit (logic only removes candidates and adds
// digits, so neither goes away before the next undo), or a sweep that changed nothing
// (the next ones would repeat it). The searches reject the first kind through
// hasContradiction; at the top of rate, which branches without that check, such a grid still
// ends at Level 4 without a solution, whatever further sweeps would have done.
struct SweepWatch {
    std::uint32_t changes;
    std::uint32_t placed;

    void take(const WorkState& s)
    {
        changes = s.changes;
        placed = s.trailSize;
    }

    // Also takes the grid as it is now for the next sweep.
    template <class L> bool settled(const WorkState& s)
    {
        // Only a new digit can make a unit hold one twice. Within a logic pass sets only
        // shrink and every change is touched, so no touch means the same sets.
        const bool newDigits = s.trailSize != placed;
        const bool same = !newDigits && s.changes == changes;
        const bool deadCell = s.hasDeadCell<L>();
        take(s);
        return same || deadCell || (newDigits && s.clash);
    }
};
// The Level of a puzzle whose rating search still had to guess at this depth: 4 and up,
// one more for every two depths.
constexpr Level guessingLevel(std::int16_t depth)
{
    return static_cast<Level>(depth / 2 + 4);
}

// The rating's search: the logic runs on entering every level, a guess's logic stops at
// the first contradiction, and a failed digit goes back to the digits saved before the
// first.
template <class T> struct RatingSearch {
    static constexpr bool kLogicFirst = true;
    // A grid that fails there is thrown away (hasContradiction rejects it), and the Level
    // is 4 or more.
    static constexpr bool kStopAtContradiction = true;
    // No branch places a digit in a cell filled before it: the branch cell is empty, a
    // filled cell's set is empty after a logic pass, and the full sets recomputeCandidates
    // gives filled cells are emptied by the first naked singles, before anything places.
    // So going back to the digits saved before the first digit is what undoing the
    // branch's trail gives.
    struct Undo {
        WorkState::SavedDigits before;

        explicit Undo(const WorkState& s) { s.saveDigits(before); }
        void restore(WorkState& s) const { s.restoreDigits(before); }
    };
    T trace;

    void stalled(Rating& rating, std::int16_t depth)
    {
        trace.stalled(depth);
        if (rating.level < guessingLevel(depth))
            rating.level = guessingLevel(depth);
    }
};

}  // namespace

// Neither a digit twice in a unit nor an empty cell without candidates goes away before
// the next undo (see SweepWatch), so a sweep that meets one can stop there when the grid
// is to be thrown away.
template <class L, class T> std::int16_t WorkState::logicSweep(bool stopAtContradiction, bool& contradicted, T trace)
{
    const auto stop = [&] { return stopAtContradiction && (contradicted = clash || hasDeadCell<L>()); };
    std::int16_t sum = 0;
    for (UnitKind kind = 0; kind < 3; ++kind) {
        eliminatePlaced<L>(kind);
        const std::int16_t singles = nakedSingles<L>(trace);
        sum = static_cast<std::int16_t>(sum + singles);
        // Without a new digit the second pass would remove nothing the first did not.
        if (singles != 0)
            eliminatePlaced<L>(kind);
        if (stop())
            return sum;
        sum = static_cast<std::int16_t>(sum + subsetsAndHiddenSingles<L>(kind, trace));
        if (stop())
            return sum;
    }
    sum = static_cast<std::int16_t>(sum + nakedSingles<L>(trace));
    boxLine<L>(trace);
    sum = static_cast<std::int16_t>(sum + nakedSingles<L>(trace));
    return sum;
}

template <class L, class T>
bool WorkState::runLogic(Level& level, std::int16_t& solvedSweep, bool stopAtContradiction, T trace)
{
    int fruitless = 0;
    SweepWatch watch;
    watch.take(*this);
    for (std::int16_t r = 0; r < kMaxSweeps; ++r) {
        bool contradicted = false;
        trace.sweep(r);
        const std::int16_t n = logicSweep<L>(stopAtContradiction, contradicted, trace);
        // The rest of the sweep would have left the grid unsolved and settled, and the
        // Level is 4 or more already.
        if (contradicted)
            return false;
        fruitless = n == 0 ? fruitless + 1 : 0;
        if (fruitless > kMaxFruitless)
            return false;
        if (isSolved()) {
            solvedSweep = r;
            return true;
        }
        // Written only after a sweep that left the grid unsolved, so the Level of a puzzle
        // that logic completes lags one sweep behind.
        if (level < 3)
            level = r == 0 ? 1 : (r == 1 ? 2 : 3);
        // Further sweeps of a settled grid could only raise a Level below 3, which the
        // guess that follows a failed run lifts to 4 or more anyway.
        if (watch.settled<L>(*this))
            return false;
    }
    return false;
}

template <class L, class T> bool Solver::rateWith(T trace)
{
    state.prepare<L>();
    // Every search call that finds the solution leaves the grid solved, so the solution is
    // copied once when the search is done.
    const bool solved = branchSearch<L>(RatingSearch<T>{trace});
    if (solved)
        state.readDigits(rating.solution);
    return solved;
}

// The build of this file's kind of lanes, with each listener.
template std::int16_t WorkState::logicSweep<ThisLanes, NoTrace>(bool, bool&, NoTrace);
template bool WorkState::runLogic<ThisLanes, NoTrace>(Level&, std::int16_t&, bool, NoTrace);
template bool Solver::rateWith<ThisLanes, NoTrace>(NoTrace);
template std::int16_t WorkState::logicSweep<ThisLanes, TraceTo>(bool, bool&, TraceTo);
template bool WorkState::runLogic<ThisLanes, TraceTo>(Level&, std::int16_t&, bool, TraceTo);
template bool Solver::rateWith<ThisLanes, TraceTo>(TraceTo);
