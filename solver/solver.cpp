// The Solver: a job's record, its construction, and its operations on a grid of cells.
#include "solver/solver.h"

namespace {

// The hidden-single tally that tallyUnique keeps between calls.
UniqueTally uniqueTally = {0, 0};

}  // namespace

Solver::Solver(const Grid& source)
    : depth(0), level(1), solvedSweep(1), Nums(0), ansCount(0), firstOfSeveral(true)
{
    // All 162 cells in one block: a Solver is made for every solution count.
    cellStore.reserve(162);
    for (int part = 0; part < 2; ++part) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const std::int16_t d = source.at(r, c).digit();
                if (part == 0 && d != 0)
                    ++Nums;
                // Every digit of the source becomes a given here, so no search can
                // overwrite it.
                cellStore.emplace_back(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), d);
                (part == 0 ? work : solution).cells[r * 9 + c] = &cellStore.back();
            }
        }
    }
    recomputeCandidates();
}

Solver::~Solver() = default;

void Solver::storeState(const Grid& grid)
{
    state.store(grid);
    for (std::uint32_t k = 0; k < state.trailSize; ++k)
        placements.push(grid.cells[state.trail[k]]);
}

bool Solver::place(Cell& cell, std::int16_t digit)
{
    if (digit <= 0)
        return false;
    if (!cell.setValue(digit))
        return false;
    placements.push(&cell);
    return true;
}

bool Solver::placeAt(std::int16_t col, std::int16_t row, std::int16_t digit)
{
    return place(work.at(row, col), digit);
}

void Solver::undoTo(std::uint16_t mark)
{
    while (placements.size() > mark) {
        Cell* cell = placements.top();
        placements.pop();
        cell->clear();
    }
}

void Solver::recomputeCandidates()
{
    onState(work, [](WorkState& s) {
        s.recomputeCandidates();
        return 0;
    });
}

void Solver::eliminatePlaced(const Grid& grid, UnitKind kind)
{
    onState(grid, [&](WorkState& s) {
        s.eliminatePlaced(kind);
        return 0;
    });
}

DigitSet Solver::chooseBranchCell(std::int16_t& col, std::int16_t& row)
{
    state.load(work);
    const int cell = state.chooseBranchCell();
    // Column and row stay as the caller set them when no cell has fewer than nine.
    if (state.bit[cell] == 0 && countBits(state.cand[cell]) < 9) {
        col = static_cast<std::int16_t>(cell % 9);
        row = static_cast<std::int16_t>(cell / 9);
    }
    return work.at(row, col).candidates_;
}

std::int16_t Solver::nakedSingles(const Grid& grid)
{
    return onState(grid, [](WorkState& s) { return s.nakedSingles(); });
}

void Solver::nakedSubsets(const Grid& grid, UnitKind kind, std::int16_t size)
{
    onState(grid, [&](WorkState& s) {
        s.nakedSubsets(kind, size);
        return 0;
    });
}

std::int16_t Solver::hiddenSingles(const Grid& grid, UnitKind kind)
{
    return onState(grid, [&](WorkState& s) { return s.hiddenSingles(kind); });
}

std::int16_t Solver::subsetsAndHiddenSingles(const Grid& grid, UnitKind kind)
{
    return onState(grid, [&](WorkState& s) { return s.subsetsAndHiddenSingles(kind); });
}

std::int16_t Solver::tallyUnique(std::uint8_t reset, std::int16_t set)
{
    if (reset)
        uniqueTally = {0, 0};
    uniqueTally.count(set);
    return uniqueTally.answer();
}

bool Solver::findCellWithDigit(UnitKind kind, DigitSet digitBit, std::int16_t unit, std::int16_t& col,
                               std::int16_t& row)
{
    const int cell = onState(work, [&](WorkState& s) { return s.findCellWithDigit(kind, digitBit, unit); });
    if (cell < 0)
        return false;
    col = static_cast<std::int16_t>(cell % 9);
    row = static_cast<std::int16_t>(cell / 9);
    return true;
}

void Solver::boxLine(const Grid& grid)
{
    onState(grid, [](WorkState& s) {
        s.boxLine();
        return 0;
    });
}

void Solver::claimLines(const Grid& grid, std::uint8_t byRows)
{
    onState(grid, [&](WorkState& s) {
        s.claimLines(byRows);
        return 0;
    });
}

DigitSet Solver::lineFree(std::uint8_t byRows, const Grid& grid, std::int16_t line, std::int16_t set)
{
    DigitSet placed = 0;
    for (int i = 0; i < 9; ++i) {
        const Cell& cell = byRows ? grid.at(line, i) : grid.at(i, line);
        placed = static_cast<DigitSet>(placed | cell.valueBit);
    }
    return static_cast<DigitSet>(static_cast<DigitSet>(set) & ~placed);
}

std::int16_t Solver::logicSweep(const Grid& grid)
{
    return onState(grid, [](WorkState& s) { return s.logicSweep(); });
}

bool Solver::runLogic()
{
    return onState(work, [this](WorkState& s) { return s.runLogic(level, solvedSweep); });
}
