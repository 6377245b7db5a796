#include "solver/puzzle_start.h"

#include "solver/bits.h"
#include "solver/solver.h"

PuzzleStart::PuzzleStart(const Grid& grid) : count(0), rated(false), level(1), solvedSweep(1), nums(0)
{
    for (int i = 0; i < 81; ++i)
        puzzle[i] = grid[i].valueBit;
    takePuzzleDigits();
}

PuzzleStart::PuzzleStart(const DigitSet digits[81]) : count(0), rated(false), level(1), solvedSweep(1), nums(0)
{
    for (int i = 0; i < 81; ++i)
        puzzle[i] = digits[i];
    takePuzzleDigits();
}

void PuzzleStart::takePuzzleDigits()
{
    for (int i = 0; i < 81; ++i) {
        solution[i] = lowestDigit(puzzle[i]);
        nums = static_cast<std::int16_t>(nums + (puzzle[i] != 0));
    }
}

void PuzzleStart::countSolutions(bool firstOfSeveral)
{
    Solver counter(puzzle);
    counter.firstOfSeveral = firstOfSeveral;
    counter.countSolutions();
    count = counter.ansCount;
    for (int i = 0; i < 81; ++i)
        solution[i] = counter.solution[i];
}

void PuzzleStart::rate()
{
    if (rated)
        return;
    Solver rater(puzzle);
    rater.rate();
    rated = true;
    level = rater.level;
    solvedSweep = rater.solvedSweep;
    nums = rater.Nums;
}

void PuzzleStart::copySolution(const Grid& destination) const
{
    std::uint8_t given[81];
    for (int i = 0; i < 81; ++i)
        given[i] = puzzle[i] != 0;
    copyDigits(destination, solution, given);
}

PuzzleStart startPuzzle(const Grid& grid)
{
    PuzzleStart start(grid);
    start.countSolutions();
    if (start.count == 1)
        start.rate();
    return start;
}
