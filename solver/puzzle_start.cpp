/*
 * Counting and rating each run a fresh local Solver over the same stored digits and keep only its
 * results, so neither job starts from the other's working state.
 */
#include "solver/puzzle_start.h"

PuzzleStart::PuzzleStart(const Grid& grid) : puzzle(grid.digits()), rated(false)
{
    takePuzzleDigits();
}

PuzzleStart::PuzzleStart(const Digits& digits) : puzzle(digits), rated(false)
{
    takePuzzleDigits();
}

void PuzzleStart::takePuzzleDigits()
{
    // Until countSolutions replaces this, copySolution works from the puzzle's own digits.
    counted.solution = puzzle;
    rating.solution = puzzle;
    rating.nums = static_cast<std::int16_t>(puzzle.count());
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
    copyDigits(destination, counted.solution, puzzle);
}

PuzzleStart startPuzzle(const Grid& grid)
{
    PuzzleStart start(grid);
    start.countSolutions();
    // With a count of 0 or 2, rated stays false, so a later rate() still runs the search.
    if (start.counted.count == 1)
        start.rate();
    return start;
}
