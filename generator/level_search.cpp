#include "generator/level_search.h"

#include <cstring>

#include "generator/generator.h"
#include "solver/fast_count.h"
#include "solver/puzzle_start.h"

namespace {

// A change of givens that leaves several solutions is tried again on the same parent
// this many times before a fresh puzzle takes its place.
constexpr int kChangeTries = 200;
// Now and then a pool settles on puzzles whose copies never reach the Level: after this
// many puzzles rated without one found, the search begins anew.
constexpr std::int32_t kRestartAfter = 5000;
// Changed by whole orbits, a pool takes longer to settle.
constexpr std::int32_t kRestartByOrbitsAfter = 10000;

void shuffle(RandomSource& random, int* values, int n)
{
    for (int i = n - 1; i > 0; --i) {
        const int j = randomBelow(random, static_cast<std::int16_t>(i + 1));
        const int t = values[i];
        values[i] = values[j];
        values[j] = t;
    }
}

// Rows (or columns) 0 to 8 in a random order that keeps each band (stack) together.
void shuffledLines(RandomSource& random, int lines[9])
{
    int bands[3] = {0, 1, 2};
    shuffle(random, bands, 3);
    for (int b = 0; b < 3; ++b) {
        int within[3] = {0, 1, 2};
        shuffle(random, within, 3);
        for (int k = 0; k < 3; ++k)
            lines[b * 3 + k] = bands[b] * 3 + within[k];
    }
}

// Lines 0 to 8 in a random order that keeps each band together and in which line 8 - k
// goes where line k goes, counted from the other side: the middle band stays, the outer
// two may change places, and the middle line stays.
void reversibleLines(RandomSource& random, int lines[9])
{
    const int outer = randomBelow(random, 2) == 1 ? 2 : 0;
    int within[3] = {0, 1, 2};
    shuffle(random, within, 3);
    for (int k = 0; k < 3; ++k) {
        lines[k] = outer * 3 + within[k];
        lines[8 - k] = 8 - lines[k];
    }
    const bool turned = randomBelow(random, 2) == 1;
    lines[3] = turned ? 5 : 3;
    lines[4] = 4;
    lines[5] = turned ? 3 : 5;
}

}  // namespace

Level levelOf(const Digits& digits)
{
    // The rating of a game start, on the digits as they are.
    PuzzleStart start(digits);
    start.rate();
    return start.rating.level;
}

std::int32_t solutionsOf(const Digits& digits, Digits* first)
{
    DigitSet bits[81];
    digits.bitsInto(bits);
    return countUpTo(bits, 2, first);
}

void shuffledCopy(RandomSource& random, const Digits& digits, Digits& copy)
{
    int names[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle(random, names, 9);
    int rows[9];
    int cols[9];
    shuffledLines(random, rows);
    shuffledLines(random, cols);
    const bool mirrored = randomBelow(random, 2) == 1;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int from = mirrored ? cols[c] * 9 + rows[r] : rows[r] * 9 + cols[c];
            const int d = digits[from];
            copy[r * 9 + c] = static_cast<std::int8_t>(d == 0 ? 0 : names[d - 1]);
        }
    }
}

void symmetricCopy(RandomSource& random, const Digits& digits, Digits& copy, Symmetry symmetry)
{
    if (symmetry == Symmetry::None) {
        shuffledCopy(random, digits, copy);
        return;
    }
    int names[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle(random, names, 9);
    const bool turn = symmetry == Symmetry::Rotate180 || symmetry == Symmetry::Rotate90;
    int rows[9];
    int cols[9];
    if (turn || symmetry == Symmetry::Flip)
        reversibleLines(random, rows);
    else
        shuffledLines(random, rows);
    if (symmetry == Symmetry::Rotate90 || symmetry == Symmetry::Diagonal)
        std::memcpy(cols, rows, sizeof cols);
    else if (turn || symmetry == Symmetry::Mirror)
        reversibleLines(random, cols);
    else
        shuffledLines(random, cols);
    // The diagonal mirror turns left to right into top to bottom, so only the turns and
    // the diagonal itself keep it.
    const bool mirrored = (turn || symmetry == Symmetry::Diagonal) && randomBelow(random, 2) == 1;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int from = mirrored ? cols[c] * 9 + rows[r] : rows[r] * 9 + cols[c];
            const int d = digits[from];
            copy[r * 9 + c] = static_cast<std::int8_t>(d == 0 ? 0 : names[d - 1]);
        }
    }
}

LevelSearch::LevelSearch(Level level, RandomSource& source, Symmetry layout)
    : wanted(level),
      random(source),
      symmetry(layout),
      orbits(layout),
      poolCount(0),
      copiesLeft(0),
      extended(false),
      stepsSinceStart(0)
{
    std::memset(&candidate, 0, sizeof candidate);
}

bool LevelSearch::step(Digits& puzzle)
{
    if (copiesLeft == 0) {
        if (stepsSinceStart >= (symmetry == Symmetry::None ? kRestartAfter : kRestartByOrbitsAfter))
            restart();
        nextCandidate();
    }
    ++stepsSinceStart;
    symmetricCopy(random, candidate.digits, puzzle, symmetry);
    const Level level = levelOf(puzzle);
    if (level == wanted) {
        restart();
        return true;
    }
    // Harder than wanted counts as one above: such a puzzle is as good a start as one
    // just above the Level.
    if (!extended || copiesLeft > kExtraCopies) {
        candidate.hardness += level > wanted ? wanted + 1 : level;
        // Symmetric puzzles of the Level are rarer, and their few hard shapes give it to
        // a few copies in a hundred: a copy at most one short earns the candidate more
        // copies rated, which count for nothing in its hardness.
        if (symmetry != Symmetry::None && level >= wanted - 1 && !extended) {
            extended = true;
            copiesLeft += kExtraCopies;
        }
    }
    if (--copiesLeft == 0)
        offer(candidate);
    return false;
}

void LevelSearch::nextCandidate()
{
    bool changed = false;
    if (poolCount == kPoolSize) {
        // The harder of two at random: the hardest are changed most, the others too.
        const SearchPuzzle& a = pool[randomBelow(random, kPoolSize)];
        const SearchPuzzle& b = pool[randomBelow(random, kPoolSize)];
        candidate = a.hardness >= b.hardness ? a : b;
        changed = changeOrbits(candidate);
    }
    if (!changed)
        makeFresh(candidate);
    candidate.hardness = 0;
    copiesLeft = kCopiesRated;
    extended = false;
}

void LevelSearch::makeFresh(SearchPuzzle& puzzle)
{
    // Dug as far as it goes: every given left is needed.
    puzzle.solution = completeGrid(random);
    puzzle.digits = puzzle.solution;
    digOrbits(random, puzzle.digits, 81, orbits);
}

bool LevelSearch::changeOrbits(SearchPuzzle& puzzle)
{
    std::uint8_t givens[81];
    std::uint8_t empty[81];
    for (int attempt = 0; attempt < kChangeTries; ++attempt) {
        int g = 0;
        int e = 0;
        for (int o = 0; o < orbits.count; ++o) {
            if (puzzle.digits[orbits.cells[o][0]] != 0)
                givens[g++] = static_cast<std::uint8_t>(o);
            else
                empty[e++] = static_cast<std::uint8_t>(o);
        }
        if (g == 0 || e == 0)
            return false;
        const int out = givens[randomBelow(random, static_cast<std::int16_t>(g))];
        const int in = empty[randomBelow(random, static_cast<std::int16_t>(e))];
        orbits.clear(out, puzzle.digits);
        orbits.fill(in, puzzle.digits, puzzle.solution);
        if (solutionsOf(puzzle.digits, nullptr) == 1)
            return true;
        orbits.clear(in, puzzle.digits);
        orbits.fill(out, puzzle.digits, puzzle.solution);
    }
    return false;
}

void LevelSearch::offer(const SearchPuzzle& puzzle)
{
    if (poolCount < kPoolSize) {
        pool[poolCount++] = puzzle;
        return;
    }
    int weakest = 0;
    for (int i = 1; i < kPoolSize; ++i)
        if (pool[i].hardness < pool[weakest].hardness)
            weakest = i;
    if (puzzle.hardness >= pool[weakest].hardness)
        pool[weakest] = puzzle;
}
