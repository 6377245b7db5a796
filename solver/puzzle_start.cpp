#include "solver/puzzle_start.h"

#include <cstring>

#include "solver/bits.h"

PuzzleStart::PuzzleStart(const Grid& grid) : rated(false)
{
    digitBits(grid, puzzle);
    takePuzzleDigits();
}

PuzzleStart::PuzzleStart(const DigitSet digits[81]) : rated(false)
{
    for (int i = 0; i < 81; ++i)
        puzzle[i] = digits[i];
    takePuzzleDigits();
}

void PuzzleStart::takePuzzleDigits()
{
    for (int i = 0; i < 81; ++i) {
        counted.solution[i] = lowestDigit(puzzle[i]);
        rating.nums = static_cast<std::int16_t>(rating.nums + (puzzle[i] != 0));
    }
    std::memcpy(rating.solution, counted.solution, sizeof rating.solution);
}

void PuzzleStart::countSolutions(bool firstOfSeveral)
{
    Solver counter(puzzle);
    counter.firstOfSeveral = firstOfSeveral;
    counter.countSolutions();
    counted = counter.counted;
}

void PuzzleStart::rate()
{
    if (rated)
        return;
    Solver rater(puzzle);
    rater.rate();
    rated = true;
    rating = rater.rating;
}

void PuzzleStart::copySolution(Grid& destination) const
{
    std::uint8_t given[81];
    for (int i = 0; i < 81; ++i)
        given[i] = puzzle[i] != 0;
    copyDigits(destination, counted.solution, given);
}

PuzzleStart startPuzzle(const Grid& grid)
{
    PuzzleStart start(grid);
    start.countSolutions();
    if (start.counted.count == 1)
        start.rate();
    return start;
}
