// How generate makes its puzzles, as the game's New command does or of one chosen Level,
// so that every command that makes puzzles makes the same ones for the same settings.
#pragma once

#include <functional>

#include "model/grid.h"

struct MakeSettings {
    long long count = 1;
    long long reduce = 45;    // the ReduceNumber setting
    long long seed = -1;      // below 0: the random sources seed themselves with the time
    long long level = 0;      // 0: every puzzle is kept
    long long maxTries = 0;   // 0: no limit
    long long symmetry = 0;   // the layout of the givens, a Symmetry
    bool debug = false;       // lifts the ReduceNumber limit as debug mode does
};

struct PuzzleRating {
    int level;
    int ansCount;
};

// Makes settings.count puzzles and hands each kept one to `take`, in order; `take`
// returns false to stop. kExitUsage when the tries ran out (told on standard error) or
// `take` stopped, else 0.
int makePuzzles(const MakeSettings& settings, const std::function<bool(const Grid&, const PuzzleRating&)>& take);
