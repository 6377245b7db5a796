// The Solver's record: its construction from a puzzle, its jobs run on the lanes chosen,
// and its solution handed out.
#include "solver/solver.h"

#include <cstring>

#include "solver/fast_count.h"
#include "solver/lane_choice.h"

Solver::Solver(const Grid& source)
{
    DigitSet digits[81];
    digitBits(source, digits);
    start(digits);
}

Solver::Solver(const DigitSet digits[81])
{
    start(digits);
}

void Solver::start(const DigitSet digits[81])
{
    // The count reads the digits alone; the jobs that need candidate sets prepare them.
    state.setDigits(digits);
    rating.nums = static_cast<std::int16_t>(state.filled);
    state.readDigits(rating.solution);
    std::memcpy(counted.solution, rating.solution, sizeof counted.solution);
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

std::int32_t countUpTo(const DigitSet digits[81], std::int32_t limit, std::int8_t first[81])
{
    return onChosenLanes([&](auto lanes) { return countUpToWith<decltype(lanes)>(digits, limit, first); });
}

void copyDigits(Grid& destination, const std::int8_t digits[81], const std::uint8_t given[81])
{
    for (int i = 0; i < 81; ++i) {
        Cell& d = destination[i];
        d.clear();
        if (given[i])
            d.setGiven(digits[i]);
        else
            d.setValue(digits[i]);
    }
}
