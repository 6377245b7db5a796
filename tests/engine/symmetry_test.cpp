// Symmetric layouts of the givens: the orbits, digging by orbits, the copies that keep a
// layout and the search in a layout.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generator/generator.h"
#include "generator/level_search.h"
#include "generator/random.h"
#include "generator/symmetry.h"
#include "tests/brute_count.h"

namespace {

// Symmetry::None is left out: it makes every cell its own orbit, so a symmetry check on it passes
// for any grid. The tests that need it name it themselves.
const Symmetry kLayouts[] = {Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror, Symmetry::Flip,
                             Symmetry::Diagonal};

// The layout's name on the command line, where a name's place in the list gives the value.
std::string nameOf(Symmetry symmetry)
{
    // The enum value is the index, so the order of kSymmetryNames must follow the order of
    // Symmetry.
    return kSymmetryNames[static_cast<int>(symmetry)];
}

// Cells go in row order and an empty cell becomes '0', the form that givensSymmetric and
// bruteSolutions read.
std::string text(const std::int8_t digits[81])
{
    std::string t(81, '0');
    for (int i = 0; i < 81; ++i)
        t[i] = static_cast<char>('0' + digits[i]);
    return t;
}

// Where each layout puts cell (r, c) again, written out apart from the generator's table.
bool givensSymmetric(const std::string& t, Symmetry symmetry)
{
    // Only filled against empty is compared, never the digits. One image per cell is enough even
    // for a quarter turn, since the loop reaches the images too: (0,1) is compared with (1,8),
    // that with (8,7), that with (7,0), and that with (0,1) again, so all four must agree.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            int r2 = r;
            int c2 = c;
            switch (symmetry) {
            case Symmetry::None:
                break;
            case Symmetry::Rotate180:
                r2 = 8 - r;
                c2 = 8 - c;
                break;
            case Symmetry::Rotate90:
                r2 = c;
                c2 = 8 - r;
                break;
            case Symmetry::Mirror:
                c2 = 8 - c;
                break;
            case Symmetry::Flip:
                r2 = 8 - r;
                break;
            case Symmetry::Diagonal:
                r2 = c;
                c2 = r;
                break;
            }
            if ((t[r * 9 + c] == '0') != (t[r2 * 9 + c2] == '0'))
                return false;
        }
    }
    return true;
}

int bruteSolutions(const std::string& t)
{
    BruteCount brute;
    // The count stops at 2, so a result of 2 means two solutions or more.
    return brute.count(t.c_str(), 2, 0);
}

// Reseeds the caller's source, so the same seed gives the same grid again. The source is left just
// past the numbers the grid used, and a dig that follows draws on from there.
Digits seededGrid(RandomSource& random, unsigned seed)
{
    setRandomSeed(random, seed);
    return completeGrid(random);
}

// A symmetric puzzle with one solution: a complete grid dug by orbits as far as it goes.
std::string minimalPuzzle(Symmetry symmetry, unsigned seed)
{
    RandomSource random;
    Digits digits = seededGrid(random, seed);
    // A grid with one solution can't be empty, so the count of 81 is never reached and the dig
    // ends only when no further orbit can go. The result is minimal by orbits: a single cell of a
    // larger orbit might still be spare.
    digOrbits(random, digits, 81, Orbits(symmetry));
    return digits.text();
}

}  // namespace

TEST(Symmetry, NamesAndOrbits)
{
    struct Case {
        Symmetry symmetry;
        const char* name;
        int orbits;
        int singles;  // cells that the symmetry leaves in place
    };
    // The orbit counts follow from the cells left in place: a half turn keeps the centre and pairs
    // the other 80, 1 + 40 = 41; a quarter turn groups them by four, 1 + 20 = 21; a reflection
    // keeps a line of nine and pairs 72, 9 + 36 = 45.
    const Case cases[] = {
        {Symmetry::None, "none", 81, 81},         {Symmetry::Rotate180, "rotate180", 41, 1},
        {Symmetry::Rotate90, "rotate90", 21, 1},  {Symmetry::Mirror, "mirror", 45, 9},
        {Symmetry::Flip, "flip", 45, 9},          {Symmetry::Diagonal, "diagonal", 45, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(c.symmetry), c.name);

        const Orbits orbits(c.symmetry);
        EXPECT_EQ(orbits.count, c.orbits);
        // Counts how often each cell turns up over all orbits. Exactly once each means that the
        // orbits cover the grid without overlapping.
        int seen[81] = {};
        int singles = 0;
        for (int o = 0; o < orbits.count; ++o) {
            singles += orbits.size[o] == 1;
            // An orbit emptied alone leaves a symmetric layout.
            std::string t(81, '1');
            for (int k = 0; k < orbits.size[o]; ++k) {
                ++seen[orbits.cells[o][k]];
                t[orbits.cells[o][k]] = '0';
            }
            EXPECT_TRUE(givensSymmetric(t, c.symmetry)) << "orbit " << o;
        }
        EXPECT_EQ(singles, c.singles);
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(seen[i], 1) << "cell " << i << " in one orbit";
    }
    EXPECT_EQ(kSymmetryNames[6], nullptr) << "the list ends after the last layout";
}

TEST(Symmetry, DigsWholeOrbitsWhileOneSolutionStays)
{
    for (Symmetry symmetry : kLayouts) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            // The count of 81 can't be met, so it always leads to the check below that no
            // remaining orbit could go.
            for (std::int32_t count : {20, 45, 81}) {
                SCOPED_TRACE(nameOf(symmetry) + " seed " + std::to_string(seed) +
                             " count " + std::to_string(count));
                RandomSource random;
                const Digits solution = seededGrid(random, seed);
                // The dig changes its argument, so the full grid is kept apart to compare the
                // remaining digits with.
                Digits digits = solution;
                const Orbits orbits(symmetry);
                digOrbits(random, digits, count, orbits);
                const std::string t = digits.text();
                EXPECT_TRUE(givensSymmetric(t, symmetry)) << t;
                ASSERT_EQ(bruteSolutions(t), 1) << t;
                int empty = 0;
                for (int i = 0; i < 81; ++i) {
                    empty += digits[i] == 0;
                    if (digits[i] != 0) {
                        EXPECT_EQ(digits[i], solution[i]);
                    }
                }
                // Short of the count only when every orbit left is needed; past it by less
                // than the last orbit emptied.
                EXPECT_LT(empty, count + 4);
                // Once the count is reached, orbits that could still go may remain, so the check
                // below would not hold.
                if (empty >= count)
                    continue;
                for (int o = 0; o < orbits.count; ++o) {
                    std::string without = t;
                    for (int k = 0; k < orbits.size[o]; ++k)
                        without[orbits.cells[o][k]] = '0';
                    // An orbit that is already empty changes nothing and would still give one
                    // solution. For the others, removing givens can't lose the known solution, so
                    // the count is 1 or 2, and 2 shows that the orbit is needed.
                    if (without != t) {
                        EXPECT_EQ(bruteSolutions(without), 2) << "orbit " << o << " could go: " << t;
                    }
                }
            }
        }
    }
}

TEST(Symmetry, NewPuzzleInALayout)
{
    for (unsigned seed : {3u, 8u}) {
        // Without a symmetry the puzzle and the random numbers drawn are newPuzzle's.
        Grid plain;
        Grid none;
        RandomSource random;
        setRandomSeed(random, seed);
        newPuzzle(random, 45, false, plain);
        // One more draw after the puzzle shows where the random sequence stands. If the two
        // functions had used different amounts of it, the next numbers would normally differ even
        // with equal puzzles.
        const int nextPlain = randomBelow(random, 30000);
        setRandomSeed(random, seed);
        newSymmetricPuzzle(random, 45, false, Symmetry::None, none);
        EXPECT_EQ(randomBelow(random, 30000), nextPlain);
        for (int i = 0; i < 81; ++i)
            EXPECT_EQ(none[i].digit(), plain[i].digit()) << i;

        // In a layout: the same complete grid, some 45 cells emptied by orbits.
        const Digits solution = seededGrid(random, seed);
        for (Symmetry symmetry : kLayouts) {
            SCOPED_TRACE(nameOf(symmetry));
            Grid puzzle;
            // Without this reseeding each layout would start from a different complete grid, and
            // the comparison with solution would fail.
            setRandomSeed(random, seed);
            newSymmetricPuzzle(random, 45, false, symmetry, puzzle);
            std::int8_t digits[81];
            int empty = 0;
            for (int i = 0; i < 81; ++i) {
                digits[i] = static_cast<std::int8_t>(puzzle[i].digit());
                empty += digits[i] == 0;
                if (digits[i] != 0) {
                    EXPECT_EQ(digits[i], solution[i]);
                }
                EXPECT_EQ(puzzle[i].isGiven(), digits[i] != 0);
            }
            // Whole orbits can't hit every number: in a quarter turn the empty cells number 4k or
            // 4k + 1, so 44, 45, 48 and 49 are possible but 46 and 47 are not.
            EXPECT_GE(empty, 43);
            EXPECT_LE(empty, 50);
            EXPECT_TRUE(givensSymmetric(text(digits), symmetry));
            EXPECT_EQ(bruteSolutions(text(digits)), 1);
        }
    }
}

TEST(Symmetry, CopiesKeepTheLayoutAndTheSolutions)
{
    for (Symmetry symmetry : kLayouts) {
        SCOPED_TRACE(nameOf(symmetry));
        const std::string t = minimalPuzzle(symmetry, 5);
        const Digits digits(t);
        RandomSource random;
        setRandomSeed(random, 17);
        std::set<std::string> layouts;
        for (int k = 0; k < 300; ++k) {
            Digits copy;
            symmetricCopy(random, digits, copy, symmetry);
            const std::string c = copy.text();
            ASSERT_TRUE(givensSymmetric(c, symmetry)) << "copy " << k << ": " << c;
            if (k < 20) {
                EXPECT_EQ(bruteSolutions(c), 1) << c;
            }
            // Reduces the copy to its pattern of filled cells, so that copies differing only in
            // their digits count as one layout.
            std::string layout = c;
            for (char& ch : layout)
                ch = ch == '0' ? '0' : '1';
            layouts.insert(layout);
        }
        // The lines do move: a rotate90 puzzle keeps the fewest, 48 arrangements.
        EXPECT_GE(layouts.size(), 8u);
    }
}

TEST(Symmetry, SearchFindsLevelsNineAndTenInEveryLayout)
{
    struct Case {
        Symmetry symmetry;
        Level level;
        unsigned seed;
        // At most 2, the size of the found and steps arrays below.
        int runs;
    };
    // Seeds that find their puzzle soon; a quarter turn keeps more givens than the other
    // layouts, and its Level 9 takes some 180,000 puzzles rated, so it is searched once.
    const Case cases[] = {
        {Symmetry::Rotate180, 9, 2, 2}, {Symmetry::Rotate180, 10, 2, 2}, {Symmetry::Rotate90, 9, 1, 1},
        {Symmetry::Mirror, 9, 4, 2},    {Symmetry::Mirror, 10, 5, 2},    {Symmetry::Flip, 9, 2, 2},
        {Symmetry::Flip, 10, 2, 2},     {Symmetry::Diagonal, 9, 1, 2},   {Symmetry::Diagonal, 10, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.symmetry) + " Level " + std::to_string(c.level) + " seed " +
                     std::to_string(c.seed));
        std::string found[2];
        long steps[2] = {};
        for (int run = 0; run < c.runs; ++run) {
            RandomSource random;
            setRandomSeed(random, c.seed);
            LevelSearch search(c.level, random, c.symmetry);
            Digits puzzle;
            bool hit = false;
            // The step limit turns a search that finds nothing into a failure at the check of hit
            // instead of an endless loop.
            while (!hit && steps[run] < 3000000) {
                hit = search.step(puzzle);
                ++steps[run];
                // The puzzle is read after every step, hit or not, so each one the search passes
                // through must keep the layout, not just the one it returns.
                const std::string t = puzzle.text();
                ASSERT_TRUE(givensSymmetric(t, c.symmetry)) << "puzzle " << steps[run] << ": " << t;
                if (run == 0 && steps[run] <= 200) {
                    ASSERT_EQ(bruteSolutions(t), 1) << "puzzle " << steps[run] << ": " << t;
                }
            }
            ASSERT_TRUE(hit);
            found[run] = puzzle.text();
            EXPECT_EQ(levelOf(puzzle), c.level);
        }
        // The hit may come after the first 200 steps, beyond the solution counts made in the loop,
        // so it is counted here.
        EXPECT_EQ(bruteSolutions(found[0]), 1) << found[0];
        // With a single run the second slots still hold an empty string and 0 steps, which would
        // not match the first.
        if (c.runs == 2) {
            EXPECT_EQ(found[1], found[0]) << "a seeded search repeats";
            EXPECT_EQ(steps[1], steps[0]);
        }
    }
}
