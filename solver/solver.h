// The Solver: one job on a puzzle (its rating, the count of its solutions, or its first
// solution), run on a working state made from the puzzle's digits.
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/digits.h"
#include "model/grid.h"
#include "solver/work_state.h"

// What the rating finds out about a puzzle.
struct Rating {
    Level level = 1;
    std::int16_t solvedSweep = 1;
    std::int16_t nums = 0;  // the puzzle's digits
    // The solution the rating reached; the puzzle's own digits when it reached none.
    Digits solution;
};

// What the count finds out about a puzzle.
struct SolutionCount {
    std::int32_t count = 0;  // solutions: 0, 1, or 2 for several
    // The one solution when count is 1; else the puzzle's digits, or, counted with
    // firstOfSeveral, the first of several in the order of the Solver's search.
    Digits solution;
};

class Solver {
  public:
    // A search call nested deeper than this gives up; a 9x9 grid never gets that deep.
    static constexpr std::int16_t kMaxDepth = 89;

    std::int16_t depth = 0;
    // Cleared by the callers that read the count's solution only after a count of exactly
    // one: a count that finds several then leaves it as construction made it, and saves
    // the search for the first of them.
    bool firstOfSeveral = true;
    // The working grid. Every digit of the puzzle is a given here, so no search can
    // overwrite it.
    WorkState state;
    // The results of rate and of countSolutions, each as its job leaves them.
    Rating rating;
    SolutionCount counted;

    // From the digits of the grid's cells, or from the digits.
    explicit Solver(const Grid& source);
    explicit Solver(const Digits& digits);

    // Run exactly one of the three jobs.
    bool rate();
    // The rating as rate() gives it, told as it runs to the trace.
    bool rate(RatingTrace& trace);
    bool countSolutions();
    bool solveFirst(Grid& destination);

  private:
    void start(const Digits& digits);
    // Each job, built for each kind of lanes; the three above run it on the chosen kind.
    template <class L, class T> bool rateWith(T trace);
    template <class L> bool countWith();
    template <class L> bool solveFirstWith(Grid& destination);
    // The search of the rating and of the first solution, the way given (branch_search.h).
    template <class L, class Way> bool branchSearch(Way way);
    template <class L> void branchTo(int cell, std::int16_t digit, bool first);
    template <class L> bool firstSolution(Digits& digits);
};
