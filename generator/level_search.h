// Finds puzzles of one exact Level where digging alone rarely gives it (Levels 9 and 10:
// a few in ten thousand dug puzzles). The search keeps a pool of the hardest puzzles it has
// found and changes them: a given taken away and another put back elsewhere, kept only
// while the puzzle still has exactly one solution. How hard a puzzle is, is measured on
// copies of it with the digits renamed and the rows, columns, bands and stacks moved: they
// have the same solutions, but the rating tries digits in ascending order and stops at the
// first solution, so their Levels spread around what the puzzle's shape allows, and one of
// them is often of the Level wanted. Every random number comes from the caller's random
// source, so a seeded run repeats.
#pragma once

#include <cstdint>

#include "generator/random.h"
#include "generator/symmetry.h"
#include "model/digits.h"
#include "solver/work_state.h"

// The Levels that puzzles dug deeper reach too seldom: from here on the search finds them.
constexpr Level kFirstSearchedLevel = 9;

struct SearchPuzzle {
    Digits digits;
    Digits solution;  // its one solution
    std::int32_t hardness;     // the sum of its copies' Levels, each at most wanted + 1
};

struct LevelSearch {
    static constexpr int kPoolSize = 32;
    static constexpr int kCopiesRated = 8;
    static constexpr int kExtraCopies = 64;

    Level wanted;
    RandomSource& random;  // the caller's
    // With a symmetry, every puzzle made keeps its givens in that layout: dug, changed and
    // copied by moves that keep it.
    Symmetry symmetry;
    Orbits orbits;
    SearchPuzzle pool[kPoolSize];
    int poolCount;
    SearchPuzzle candidate;  // the puzzle whose copies are being rated
    int copiesLeft;
    bool extended;  // more copies of the candidate are rated than kCopiesRated
    std::int32_t stepsSinceStart;

    LevelSearch(Level level, RandomSource& source, Symmetry layout = Symmetry::None);

    // Makes one puzzle and rates it as a game start does. True when its Level is the one
    // wanted; its digits are then in `puzzle` and the search begins anew, so that the
    // next puzzle found owes nothing to this one. Every puzzle it makes has exactly one
    // solution.
    bool step(Digits& puzzle);
    void restart()
    {
        poolCount = 0;
        copiesLeft = 0;
        stepsSinceStart = 0;
    }

    void nextCandidate();
    // A complete grid dug by orbits as far as it goes.
    void makeFresh(SearchPuzzle& puzzle);
    // An orbit of givens (one cell without a symmetry) taken away and another orbit of the
    // solution's digits put back, kept while the puzzle has exactly one solution.
    bool changeOrbits(SearchPuzzle& puzzle);
    void offer(const SearchPuzzle& puzzle);
};

// The Level that a game start gives the digits.
Level levelOf(const Digits& digits);
// The solutions of the digits, up to two.
std::int32_t solutionsOf(const Digits& digits, Digits* first);
// A copy of the digits with the same solutions: the digits renamed, the bands and stacks,
// the rows of each band and the columns of each stack in a random order, perhaps mirrored
// on the main diagonal.
void shuffledCopy(RandomSource& random, const Digits& digits, Digits& copy);
// shuffledCopy by the moves that keep the symmetry of the givens: the digits renamed, and
// the lines moved and mirrored only in ways that map the symmetry's orbits onto orbits
// (for the turns and the mirrors, line 8 - k goes where line k goes, counted from the other
// side; for the diagonal and the quarter turn, the columns move as the rows do).
void symmetricCopy(RandomSource& random, const Digits& digits, Digits& copy, Symmetry symmetry);
