// Solution counting and the first-solution search, checked against a brute-force counter
// that shares no code with the engine.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fixtures.h"
#include "solver/fast_count.h"
#include "solver/solver.h"
#include "tests/brute_count.h"
#include "tests/random_grid.h"

namespace {

bool completes(const Grid& solution, const std::string& puzzle)
{
    if (!isSolved(solution))
        return false;
    for (int i = 0; i < 81; ++i) {
        const int d = puzzle[i] - '0';
        if (d >= 1 && d <= 9 && solution[i].digit() != d)
            return false;
    }
    return true;
}

bool completes(const Digits& solution, const std::string& puzzle)
{
    return completes(Grid(solution.text().c_str()), puzzle);
}

}  // namespace

TEST(Search, CountsAgreeWithBruteForce)
{
    std::mt19937 rng(20261222);
    int seen[3] = {0, 0, 0};
    for (int n = 0; n < 400; ++n) {
        std::string puzzle = randomSolvedGrid(rng);
        const int kind = n % 4;
        // Dig 25 to 60 cells: few digs stay unique, many give several solutions.
        const int holes = 25 + static_cast<int>(rng() % 36);
        for (int h = 0; h < holes; ++h)
            puzzle[rng() % 81] = '0';
        if (kind == 1) {
            // A wrong digit in an empty cell that no unit shows at once: usually no solution.
            for (int tries = 0; tries < 100; ++tries) {
                const int i = static_cast<int>(rng() % 81);
                const char d = static_cast<char>('1' + rng() % 9);
                if (puzzle[i] != '0')
                    continue;
                puzzle[i] = d;
                if (!BruteCount::givensClash(puzzle.c_str()))
                    break;
                puzzle[i] = '0';
            }
        } else if (kind == 2) {
            // Sparse random clues without conflicts.
            puzzle.assign(81, '0');
            const int clues = 8 + static_cast<int>(rng() % 18);
            for (int k = 0; k < clues; ++k) {
                const int i = static_cast<int>(rng() % 81);
                puzzle[i] = static_cast<char>('1' + rng() % 9);
                if (BruteCount::givensClash(puzzle.c_str()))
                    puzzle[i] = '0';
            }
        }
        TestGrid g(puzzle);
        Solver counter(g);
        counter.countSolutions();
        BruteCount brute;
        const int expected = brute.count(puzzle.c_str(), 2, 0);
        ASSERT_EQ(counter.counted.count, expected) << puzzle;
        ++seen[expected];
        if (expected == 1) {
            EXPECT_EQ(counter.counted.solution.text(), brute.first) << puzzle;
        }
        if (expected >= 1) {
            EXPECT_TRUE(completes(counter.counted.solution, puzzle)) << puzzle;
        }
        // The rating search finds a solution exactly when there is one.
        Solver rater(g);
        EXPECT_EQ(rater.rate(), expected >= 1) << puzzle;
        if (expected >= 1) {
            EXPECT_TRUE(completes(rater.rating.solution, puzzle)) << puzzle;
        }
    }
    EXPECT_GT(seen[0], 20);
    EXPECT_GT(seen[1], 20);
    EXPECT_GT(seen[2], 20);
}

// The counting search alone, on every kind of grid it gets and on limits beyond the two
// its callers use: its count is the brute-force count cut at the limit, any solution it
// gives completes the grid, and a solution it calls the only one is the brute-force one.
TEST(Search, CountUpToAgreesWithBruteForce)
{
    std::mt19937 rng(81);
    std::vector<std::string> grids = {std::string(81, '0'), kSolvedGrid};
    std::string twice = kSolvedGrid;
    std::swap(twice[0], twice[1]);
    grids.push_back(twice);
    std::string boxTwice(81, '0');
    boxTwice[0] = '5';
    boxTwice[20] = '5';
    grids.push_back(boxTwice);
    for (int n = 0; n < 1500; ++n) {
        std::string g;
        switch (n % 5) {
        case 0:  // 15 to 25 random digits, clashes allowed
            g.assign(81, '0');
            for (int k = 15 + static_cast<int>(rng() % 11); k > 0; --k)
                g[rng() % 81] = static_cast<char>('1' + rng() % 9);
            break;
        case 1:  // 15 to 25 random digits without a clash
            g.assign(81, '0');
            for (int k = 15 + static_cast<int>(rng() % 11); k > 0; --k) {
                const int i = static_cast<int>(rng() % 81);
                g[i] = static_cast<char>('1' + rng() % 9);
                if (BruteCount::givensClash(g.c_str()))
                    g[i] = '0';
            }
            break;
        case 2:  // a complete grid with a few digits removed, or many
        case 3: {
            g = randomSolvedGrid(rng);
            const int holes = n % 5 == 2 ? static_cast<int>(rng() % 8) : 40 + static_cast<int>(rng() % 41);
            for (int h = 0; h < holes; ++h)
                g[rng() % 81] = '0';
            break;
        }
        default: {  // a dug grid with one wrong digit added
            g = randomSolvedGrid(rng);
            for (int h = 30 + static_cast<int>(rng() % 30); h > 0; --h)
                g[rng() % 81] = '0';
            const int i = static_cast<int>(rng() % 81);
            g[i] = static_cast<char>('1' + rng() % 9);
            break;
        }
        }
        grids.push_back(g);
    }
    int seen[3] = {0, 0, 0};
    for (const std::string& g : grids) {
        DigitSet digits[81];
        for (int i = 0; i < 81; ++i)
            digits[i] = g[i] == '0' ? 0 : static_cast<DigitSet>(1u << (g[i] - '1'));
        for (const int limit : {1, 2, 3, 10}) {
            BruteCount brute;
            const int expected = brute.count(g.c_str(), limit, 1000000);
            if (expected < 0)
                continue;  // too slow for the brute force
            Digits first{};
            ASSERT_EQ(countUpTo(digits, limit, &first), expected) << g << " limit " << limit;
            EXPECT_EQ(countUpTo(digits, limit, nullptr), expected) << g << " limit " << limit;
            if (limit == 2)
                ++seen[expected];
            if (expected == 0)
                continue;
            const std::string solution = first.text();
            TestGrid solved(solution);
            EXPECT_TRUE(completes(solved, g)) << g << " limit " << limit;
            if (expected == 1 && limit > 1) {
                EXPECT_EQ(solution, brute.first) << g << " limit " << limit;
            }
        }
    }
    EXPECT_GT(seen[0], 100);
    EXPECT_GT(seen[1], 100);
    EXPECT_GT(seen[2], 100);
}

TEST(Search, SolutionFlagsAndEdgeGrids)
{
    const std::string puzzle =
        "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
    TestGrid g(puzzle);
    Solver s(g);
    s.countSolutions();
    EXPECT_EQ(s.counted.count, 1);
    Grid solution;
    copyDigits(solution, s.counted.solution, Digits(puzzle));
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(solution[i].isGiven(), puzzle[i] != '0') << i;

    struct Case {
        const char* what;
        std::string text;
        std::int32_t count;
    };
    std::string twice = kSolvedGrid;
    std::swap(twice[0], twice[1]);
    std::string columnTwice(81, '0');
    columnTwice[4] = '6';
    columnTwice[76] = '6';
    const Case cases[] = {
        {"complete valid grid", kSolvedGrid, 1},
        {"complete grid with a digit twice in a unit", twice, 0},
        {"a digit twice in a column", columnTwice, 0},
        {"empty grid", std::string(81, '0'), 2},
        // After a failed digit the recomputed sets leave the branching cell one digit, which
        // the logic puts in place of the next digit tried: its branch is searched twice, and
        // the one solution it reaches again is still one.
        {"one solution that the search reaches twice",
         "000026000005900060060005093570400200900500046400102700000080000004000300630000001", 1},
    };
    for (const Case& c : cases) {
        TestGrid grid(c.text);
        Solver counter(grid);
        counter.countSolutions();
        EXPECT_EQ(counter.counted.count, c.count) << c.what;
        if (c.count == 0) {
            EXPECT_EQ(counter.counted.solution.text(), c.text) << c.what;
        }
    }
    TestGrid full(kSolvedGrid);
    Solver counter(full);
    counter.countSolutions();
    EXPECT_EQ(counter.state.trailSize, 0u) << "a full grid is counted without branching";
    EXPECT_EQ(counter.counted.solution.text(), kSolvedGrid);
}

TEST(Search, SolveFirst)
{
    // The three diagonal boxes, as the generator seeds them.
    std::string seeds(81, '0');
    const char* boxes[3] = {"915374628", "283651749", "146982375"};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 9; ++i)
            seeds[(b * 3 + i / 3) * 9 + b * 3 + i % 3] = boxes[b][i];
    TestGrid g(seeds);
    Solver s(g);
    EXPECT_TRUE(s.solveFirst(g.grid));
    EXPECT_TRUE(completes(g, seeds));
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(g.grid[i].isGiven(), seeds[i] != '0') << i;

    const std::string bad =
        "110000000000000000000000000000000000000000000000000000000000000000000000000000000";
    TestGrid b(bad);
    TestGrid dest("9" + std::string(80, '0'));
    Solver f(b);
    EXPECT_FALSE(f.solveFirst(dest.grid));
    EXPECT_EQ(digitsOf(dest), "9" + std::string(80, '0'));
}

// The hostile set that numpl-bench times: every puzzle is what its group says, and where
// the brute-force counter gets through it within its node cap, the two counts agree.
TEST(Search, HostilePuzzlesAreWhatTheySay)
{
    std::ifstream in(NUMPL_TEST_DATA "/hostile.txt");
    ASSERT_TRUE(in) << "tests/data/hostile.txt not found";
    std::string text;
    std::string kind;
    int groups[3] = {0, 0, 0};  // none, many, one
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.rfind("# kind: ", 0) == 0) {
            kind = text.substr(8);
            continue;
        }
        if (text.empty() || text[0] == '#')
            continue;
        SCOPED_TRACE("hostile.txt:" + std::to_string(line) + " (" + kind + ")");
        ASSERT_GE(text.size(), 81u);
        const std::string puzzle = text.substr(0, 81);
        EXPECT_FALSE(BruteCount::givensClash(puzzle.c_str()));
        TestGrid g(puzzle);
        Solver counter(g);
        counter.countSolutions();
        BruteCount brute;
        const int bruteCount = brute.count(puzzle.c_str(), 2, 2000000);
        if (bruteCount >= 0) {
            EXPECT_EQ(counter.counted.count, bruteCount);
        }
        const int digits = countFilled(g);
        if (kind == "none" || kind == "many") {
            EXPECT_GE(digits, 15);
            EXPECT_LE(digits, 20);
            EXPECT_EQ(counter.counted.count, kind == "none" ? 0 : 2);
            ++groups[kind == "none" ? 0 : 1];
        } else {
            ASSERT_EQ(kind, "one");
            EXPECT_EQ(counter.counted.count, 1);
            EXPECT_TRUE(completes(counter.counted.solution, puzzle));
            ++groups[2];
        }
    }
    EXPECT_GT(groups[0], 0);
    EXPECT_GT(groups[1], 0);
    EXPECT_GT(groups[2], 0);
}
