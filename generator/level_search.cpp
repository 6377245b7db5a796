#include "generator/level_search.h"

#include <cstring>

#include "generator/generator.h"
#include "generator/random.h"
#include "solver/fast_count.h"
#include "solver/puzzle_start.h"

namespace {

// A change of givens that leaves several solutions is tried again on the same parent
// this many times before a fresh puzzle takes its place.
constexpr int kChangeTries = 200;
// Now and then a pool settles on puzzles whose copies never reach the Level: after this
// many puzzles rated without one found, the search begins anew.
constexpr std::int32_t kRestartAfter = 5000;

void shuffle(int* values, int n)
{
    for (int i = n - 1; i > 0; --i) {
        const int j = randomBelow(static_cast<std::int16_t>(i + 1));
        const int t = values[i];
        values[i] = values[j];
        values[j] = t;
    }
}

// Rows (or columns) 0 to 8 in a random order that keeps each band (stack) together.
void shuffledLines(int lines[9])
{
    int bands[3] = {0, 1, 2};
    shuffle(bands, 3);
    for (int b = 0; b < 3; ++b) {
        int within[3] = {0, 1, 2};
        shuffle(within, 3);
        for (int k = 0; k < 3; ++k)
            lines[b * 3 + k] = bands[b] * 3 + within[k];
    }
}

}  // namespace

Level levelOf(const std::int8_t digits[81])
{
    // The rating of a game start, on the digits as they are.
    DigitSet bits[81];
    digitBits(digits, bits);
    PuzzleStart start(bits);
    start.rate();
    return start.rating.level;
}

std::int32_t solutionsOf(const std::int8_t digits[81], std::int8_t first[81])
{
    DigitSet bits[81];
    digitBits(digits, bits);
    return countUpTo(bits, 2, first);
}

void shuffledCopy(const std::int8_t digits[81], std::int8_t copy[81])
{
    int names[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle(names, 9);
    int rows[9];
    int cols[9];
    shuffledLines(rows);
    shuffledLines(cols);
    const bool mirrored = randomBelow(2) == 1;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int from = mirrored ? cols[c] * 9 + rows[r] : rows[r] * 9 + cols[c];
            const int d = digits[from];
            copy[r * 9 + c] = static_cast<std::int8_t>(d == 0 ? 0 : names[d - 1]);
        }
    }
}

LevelSearch::LevelSearch(Level level) : wanted(level), poolCount(0), copiesLeft(0), stepsSinceStart(0)
{
    std::memset(&candidate, 0, sizeof candidate);
}

bool LevelSearch::step(std::int8_t puzzle[81])
{
    if (copiesLeft == 0) {
        if (stepsSinceStart >= kRestartAfter)
            restart();
        nextCandidate();
    }
    ++stepsSinceStart;
    shuffledCopy(candidate.digits, puzzle);
    const Level level = levelOf(puzzle);
    if (level == wanted) {
        restart();
        return true;
    }
    // Harder than wanted counts as one above: such a puzzle is as good a start as one
    // just above the Level.
    candidate.hardness += level > wanted ? wanted + 1 : level;
    if (--copiesLeft == 0)
        offer(candidate);
    return false;
}

void LevelSearch::nextCandidate()
{
    if (poolCount < kPoolSize) {
        makeFresh(candidate);
    } else {
        // The harder of two at random: the hardest are changed most, the others too.
        const SearchPuzzle& a = pool[randomBelow(kPoolSize)];
        const SearchPuzzle& b = pool[randomBelow(kPoolSize)];
        candidate = a.hardness >= b.hardness ? a : b;
        if (!changeGivens(candidate))
            makeFresh(candidate);
    }
    candidate.hardness = 0;
    copiesLeft = kCopiesRated;
}

void LevelSearch::makeFresh(SearchPuzzle& puzzle)
{
    // Dug as far as it goes: every given left is needed.
    Generator generator;
    for (int i = 0; i < 81; ++i)
        puzzle.solution[i] = static_cast<std::int8_t>(generator.cells[i].digit());
    generator.dig(81);
    for (int i = 0; i < 81; ++i)
        puzzle.digits[i] = static_cast<std::int8_t>(generator.cells[i].digit());
}

bool LevelSearch::changeGivens(SearchPuzzle& puzzle)
{
    std::uint8_t givens[81];
    std::uint8_t empty[81];
    for (int attempt = 0; attempt < kChangeTries; ++attempt) {
        int g = 0;
        int e = 0;
        for (int i = 0; i < 81; ++i) {
            if (puzzle.digits[i] != 0)
                givens[g++] = static_cast<std::uint8_t>(i);
            else
                empty[e++] = static_cast<std::uint8_t>(i);
        }
        if (g == 0 || e == 0)
            return false;
        const int out = givens[randomBelow(static_cast<std::int16_t>(g))];
        const int in = empty[randomBelow(static_cast<std::int16_t>(e))];
        puzzle.digits[out] = 0;
        puzzle.digits[in] = puzzle.solution[in];
        if (solutionsOf(puzzle.digits, nullptr) == 1)
            return true;
        puzzle.digits[in] = 0;
        puzzle.digits[out] = puzzle.solution[out];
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
