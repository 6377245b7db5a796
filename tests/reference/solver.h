// The Solver: a private copy of a grid, its placement trail, the logic techniques,
// the rating search and the solution searches.
#pragma once

#include <cstdint>
#include <vector>

#include "model/cell.h"
#include "model/grid.h"
#include "solver/bits.h"

namespace reference {

// Cells placed since construction, the latest on top. Owns nothing.
struct PlacementStack {
    std::vector<Cell*> entries;

    PlacementStack() { entries.reserve(256); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(entries.size()); }
    Cell* top() const { return entries.back(); }
    void push(Cell* cell) { entries.push_back(cell); }
    void pop() { entries.pop_back(); }
};

using Level = std::int16_t;

// A grid that no placing of digits can complete: an empty cell without candidates, a digit
// twice in a unit, or a unit whose empty cells are offered fewer digits than they number.
bool hasContradiction(const Grid& grid);
// The source's digits into the destination, givens as givens; the destination's memos of
// the cells that get a player's digit or none stay.
void copyGrid(Grid& destination, const Grid& source);

class Solver {
  public:
    std::int16_t depth;
    Level level;
    std::int16_t solvedSweep;
    std::int16_t Nums;
    PlacementStack placements;
    Grid work;
    Grid solution;
    std::int32_t ansCount;

    explicit Solver(const Grid& source);
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Placement trail and candidate bookkeeping.
    bool place(Cell& cell, std::int16_t digit);
    bool placeAt(std::int16_t col, std::int16_t row, std::int16_t digit);
    void undoTo(std::uint16_t mark);
    void recomputeCandidates();
    void eliminatePlaced(Grid& grid, UnitKind kind);
    DigitSet chooseBranchCell(std::int16_t& col, std::int16_t& row);

    // Logic techniques.
    std::int16_t nakedSingles(Grid& grid);
    void nakedSubsets(Grid& grid, UnitKind kind, std::int16_t size);
    std::int16_t hiddenSingles(const Grid& grid, UnitKind kind);
    std::int16_t subsetsAndHiddenSingles(Grid& grid, UnitKind kind);
    static std::int16_t tallyUnique(std::uint8_t reset, std::int16_t set);
    bool findCellWithDigit(UnitKind kind, DigitSet bit, std::int16_t unit, std::int16_t& col,
                           std::int16_t& row);
    void boxLine(Grid& grid);
    void claimLines(Grid& grid, std::uint8_t byRows);
    static DigitSet lineFree(std::uint8_t byRows, const Grid& grid, std::int16_t line, std::int16_t set);

    // Sweeps and rating.
    std::int16_t logicSweep(Grid& grid);
    bool runLogic();
    bool rate();

    // Searches.
    bool countSolutions();
    bool solveFirst(Grid& destination);
};

}  // namespace reference
