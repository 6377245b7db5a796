// The Solver: a private copy of a grid, its placement trail, the logic techniques,
// the rating search and the solution searches.
#pragma once

#include <cstdint>
#include <vector>

#include "model/cell.h"
#include "model/grid.h"
#include "solver/work_state.h"

// Cells placed since construction, the latest on top. Owns nothing.
struct PlacementStack {
    std::vector<Cell*> entries;

    PlacementStack() { entries.reserve(256); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(entries.size()); }
    Cell* top() const { return entries.back(); }
    void push(Cell* cell) { entries.push_back(cell); }
    void pop() { entries.pop_back(); }
};

class Solver {
  public:
    // A search call nested deeper than this gives up; a 9x9 grid never gets that deep.
    static constexpr std::int16_t kMaxDepth = 89;

    std::int16_t depth;
    Level level;
    std::int16_t solvedSweep;
    std::int16_t Nums;
    PlacementStack placements;
    Grid work;
    Grid solution;
    std::int32_t ansCount;
    // Cleared by the callers that read `solution` only after a count of exactly one: a
    // count that finds several then leaves it as construction made it, and saves the
    // search for the first of them.
    bool firstOfSeveral;

    explicit Solver(const Grid& source);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Placement trail and candidate bookkeeping.
    bool place(Cell& cell, std::int16_t digit);
    bool placeAt(std::int16_t col, std::int16_t row, std::int16_t digit);
    void undoTo(std::uint16_t mark);
    void recomputeCandidates();
    void eliminatePlaced(const Grid& grid, UnitKind kind);
    DigitSet chooseBranchCell(std::int16_t& col, std::int16_t& row);

    // Logic techniques.
    std::int16_t nakedSingles(const Grid& grid);
    void nakedSubsets(const Grid& grid, UnitKind kind, std::int16_t size);
    std::int16_t hiddenSingles(const Grid& grid, UnitKind kind);
    std::int16_t subsetsAndHiddenSingles(const Grid& grid, UnitKind kind);
    static std::int16_t tallyUnique(std::uint8_t reset, std::int16_t set);
    bool findCellWithDigit(UnitKind kind, DigitSet bit, std::int16_t unit, std::int16_t& col,
                           std::int16_t& row);
    void boxLine(const Grid& grid);
    void claimLines(const Grid& grid, std::uint8_t byRows);
    static DigitSet lineFree(std::uint8_t byRows, const Grid& grid, std::int16_t line, std::int16_t set);

    // Sweeps and rating.
    std::int16_t logicSweep(const Grid& grid);
    bool runLogic();
    bool rate();

    // Searches.
    bool countSolutions();
    bool solveFirst(const Grid& destination);

  private:
    std::vector<Cell> cellStore;  // the 81 cells of work, then the 81 of solution
    WorkState state;

    bool rateFrom();
    void branchTo(int cell, std::int16_t digit, bool first);
    bool firstSolution(std::int8_t digits[81]);
    bool solveFrom();
    void copySolution(const Grid& destination, const std::int8_t digits[81]) const;

    // Runs one step on the working state of the grid, then stores the state back and
    // puts its placements on the trail.
    template <class Step> auto onState(const Grid& grid, Step step)
    {
        state.load(grid);
        auto result = step(state);
        storeState(grid);
        return result;
    }
    void storeState(const Grid& grid);
};
