// The Solver's record: its construction from a puzzle, its jobs run on the lanes chosen,
// and its solution handed out.
#include "solver/solver.h"

#include "solver/fast_count.h"
#include "solver/lane_choice.h"

Solver::Solver(const Grid& source)
{
    start(source.digits());
}

Solver::Solver(const Digits& digits)
{
    start(digits);
}

void Solver::start(const Digits& digits)
{
    // The count reads the digits alone; the jobs that need candidate sets prepare them.
    state.setDigits(digits);
    rating.nums = static_cast<std::int16_t>(state.filled);
    rating.solution = digits;
    counted.solution = digits;
}

bool Solver::rate()
{
    return onChosenLanes([this](auto lanes) { return rateWith<decltype(lanes)>(NoTrace{}); });
}

bool Solver::rate(RatingTrace& trace)
{
    return onChosenLanes([&](auto lanes) { return rateWith<decltype(lanes)>(TraceTo{&trace}); });
}

bool Solver::countSolutions()
{
    return onChosenLanes([this](auto lanes) { return countWith<decltype(lanes)>(); });
}

bool Solver::solveFirst(Grid& destination)
{
    return onChosenLanes([&](auto lanes) { return solveFirstWith<decltype(lanes)>(destination); });
}

std::int32_t countUpTo(const DigitSet digits[81], std::int32_t limit, Digits* first)
{
    return onChosenLanes([&](auto lanes) { return countUpToWith<decltype(lanes)>(digits, limit, first); });
}
