// What the rating did, as it ran: the listener that the rating's sweeps, techniques and
// search call. NoTrace is the listener when nobody listens; its calls are empty and
// inline, so the rating built with it is the rating without any listener. TraceTo hands
// every call to a RatingTrace, which keeps the placements on the path to the solution and
// every guess of the search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/bits.h"

// Why a guess failed.
enum class GuessFailure : std::uint8_t {
    none,       // the guess is on the path to the solution, or the rating stopped in it
    clash,      // a unit came to hold a digit twice
    deadCell,   // an empty cell was left without a digit
    noPlace,    // a unit was left without a place for one of its digits
    deeper,     // every digit of the guess that followed failed
};

// One step of the rating. Units are numbered kind * 9 + unit (rows, columns, boxes).
struct TraceStep {
    enum Kind : std::uint8_t {
        sweep,         // a logic sweep starts: digit is its number, from 0
        nakedSingle,   // cell's one candidate placed
        hiddenSingle,  // digit's one place in unit placed
        subsetRemoval, // digits (of the subset rule) removed from cell: unit's naked subset
        boxLineRemoval,// digits removed from cell: the line's segment claims rule
        guess,         // digit tried in cell, rule its candidates, at depth
        stalled,       // the logic stopped with the grid unsolved, at depth
    };
    Kind kind;
    std::uint8_t cell;
    std::int16_t digit;
    // hidden single, subset: the unit; box-line: byRows * 27 + line * 3 + segment.
    std::int16_t unit;
    std::int16_t depth;
    DigitSet removed;  // the digits taken from the cell
    DigitSet rule;     // the subset's digits, the claimed digits, a guess's candidates
};

// One guess of the search, in the order tried.
struct TraceGuess {
    std::uint8_t cell;
    std::int8_t digit;
    std::int16_t depth;
    DigitSet candidates;
    GuessFailure failure;
};

struct RatingTrace {
    std::vector<TraceStep> path;  // the steps kept: those of failed guesses are dropped
    std::vector<TraceGuess> guesses;
    std::int16_t deepest = 0;

    std::size_t guess(int cell, DigitSet candidates, std::int16_t digit, std::int16_t depth)
    {
        path.push_back(TraceStep{TraceStep::guess, static_cast<std::uint8_t>(cell), digit, -1, depth, 0, candidates});
        guesses.push_back(TraceGuess{static_cast<std::uint8_t>(cell), static_cast<std::int8_t>(digit), depth,
                                     candidates, GuessFailure::none});
        if (depth > deepest)
            deepest = depth;
        return guesses.size() - 1;
    }
};

// The listener that nobody hears.
struct NoTrace {
    static constexpr bool kListening = false;
    void sweep(std::int16_t) {}
    void placed(TraceStep::Kind, int, std::int16_t, std::int16_t) {}
    void removed(TraceStep::Kind, int, std::int16_t, DigitSet, DigitSet) {}
    void stalled(std::int16_t) {}
    std::size_t mark() const { return 0; }
    std::size_t guess(int, DigitSet, std::int16_t, std::int16_t) { return 0; }
    void failed(std::size_t, std::size_t, GuessFailure) {}
};

// The listener that writes a RatingTrace; passed by value, as NoTrace is.
struct TraceTo {
    static constexpr bool kListening = true;
    RatingTrace* trace;

    void sweep(std::int16_t number)
    {
        trace->path.push_back(TraceStep{TraceStep::sweep, 0, number, -1, 0, 0, 0});
    }
    void placed(TraceStep::Kind kind, int cell, std::int16_t digit, std::int16_t unit)
    {
        trace->path.push_back(TraceStep{kind, static_cast<std::uint8_t>(cell), digit, unit, 0, 0, 0});
    }
    void removed(TraceStep::Kind kind, int cell, std::int16_t unit, DigitSet digits, DigitSet rule)
    {
        trace->path.push_back(TraceStep{kind, static_cast<std::uint8_t>(cell), 0, unit, 0, digits, rule});
    }
    void stalled(std::int16_t depth)
    {
        trace->path.push_back(TraceStep{TraceStep::stalled, 0, 0, -1, depth, 0, 0});
    }
    std::size_t mark() const { return trace->path.size(); }
    std::size_t guess(int cell, DigitSet candidates, std::int16_t digit, std::int16_t depth)
    {
        return trace->guess(cell, candidates, digit, depth);
    }
    // The guess guesses[guessIndex], whose steps began at path[step], failed: they go.
    void failed(std::size_t step, std::size_t guessIndex, GuessFailure why)
    {
        trace->path.resize(step);
        trace->guesses[guessIndex].failure = why;
    }
};
