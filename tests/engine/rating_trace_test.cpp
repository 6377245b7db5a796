// The rating's trace against the rating itself and against an independent checker: over
// the puzzle book, the hostile puzzles with one solution and generated puzzles, a traced
// rating gives rate's Level, sweep, givens and solution; the placements of its path,
// applied in order, give that solution; and every placement and removal is one its
// technique allows on the grid as the checker holds it then.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "generator/generator.h"
#include "generator/random.h"
#include "model/grid.h"
#include "solver/rating_trace.h"
#include "solver/solver.h"

namespace {

// Its own grid and candidate sets: a digit is a candidate of an empty cell when no peer
// holds it and no removal of the trace took it.
struct Checker {
    int digit[81];
    unsigned removedBits[81] = {};

    explicit Checker(const std::string& puzzle)
    {
        for (int i = 0; i < 81; ++i)
            digit[i] = puzzle[i] >= '1' && puzzle[i] <= '9' ? puzzle[i] - '0' : 0;
    }
    static bool peers(int a, int b)
    {
        return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
    }
    unsigned candidates(int cell) const
    {
        if (digit[cell] != 0)
            return 0;
        unsigned set = 511 & ~removedBits[cell];
        for (int j = 0; j < 81; ++j)
            if (peers(cell, j) && digit[j] != 0)
                set &= ~(1u << (digit[j] - 1));
        return set;
    }
    static int rowOf(int i) { return i / 9; }
    static int columnOf(int i) { return i % 9; }
    static int boxOf(int i) { return i / 27 * 3 + i % 9 / 3; }
    // The cells of the rater's unit kind * 9 + u, checked to be one row, column or box.
    static std::vector<int> unitCells(int unit)
    {
        const std::uint8_t* cells = kTables.unit[unit / 9][unit % 9];
        std::vector<int> out(cells, cells + 9);
        bool row = true, column = true, box = true;
        for (int i : out) {
            row &= rowOf(i) == rowOf(out[0]);
            column &= columnOf(i) == columnOf(out[0]);
            box &= boxOf(i) == boxOf(out[0]);
        }
        EXPECT_TRUE((unit / 9 == 0 && row) || (unit / 9 == 1 && column) || (unit / 9 == 2 && box)) << unit;
        return out;
    }
    // Whether the step is one its technique allows now; then applies it.
    std::string apply(const TraceStep& s)
    {
        const unsigned bitOf = s.digit >= 1 && s.digit <= 9 ? 1u << (s.digit - 1) : 0;
        switch (s.kind) {
        case TraceStep::nakedSingle:
            if (candidates(s.cell) != bitOf)
                return "not the cell's one candidate: " + std::to_string(candidates(s.cell)) + " digit " + std::to_string(s.digit);
            break;
        case TraceStep::hiddenSingle: {
            for (int i : unitCells(s.unit))
                if (i != s.cell && (candidates(i) & bitOf))
                    return "the digit has another place in the unit";
            if (!(candidates(s.cell) & bitOf))
                return "not a candidate of the cell";
            break;
        }
        case TraceStep::guess:
            if (digit[s.cell] != 0 || !(s.rule & bitOf))
                return "a guess outside the cell's digits";
            break;
        case TraceStep::subsetRemoval: {
            // size cells of the unit hold no digit but the subset's, so no other cell does.
            int inside = 0;
            bool cellInside = false;
            for (int i : unitCells(s.unit)) {
                const unsigned c = candidates(i);
                if (digit[i] == 0 && (c & ~s.rule) == 0) {
                    ++inside;
                    cellInside |= i == s.cell;
                }
                if (i == s.cell && digit[i] != 0)
                    return "removal from a filled cell";
            }
            if (cellInside || inside < __builtin_popcount(s.rule) || (s.removed & ~s.rule))
                return "no naked subset of those digits";
            removedBits[s.cell] |= s.removed;
            return "";
        }
        case TraceStep::boxLineRemoval: {
            // The claimed digits lie, in the line, only in the segment, which lies in one
            // box: they go from the rest of that box.
            const int byRows = s.unit / 27;
            const std::uint8_t* segment = kTables.segment[byRows][s.unit % 27];
            const int line = byRows ? rowOf(segment[0]) : columnOf(segment[0]);
            const int box = boxOf(segment[0]);
            for (int t = 0; t < 3; ++t)
                if ((byRows ? rowOf(segment[t]) : columnOf(segment[t])) != line || boxOf(segment[t]) != box)
                    return "a segment outside one line and box";
            for (int i = 0; i < 81; ++i)
                if ((byRows ? rowOf(i) : columnOf(i)) == line && boxOf(i) != box && (candidates(i) & s.rule))
                    return "a claimed digit outside the line's segment";
            const int cellLine = byRows ? rowOf(s.cell) : columnOf(s.cell);
            if (cellLine == line || boxOf(s.cell) != box || (s.removed & ~s.rule))
                return "a removal outside the box's rest";
            removedBits[s.cell] |= s.removed;
            return "";
        }
        default:
            return "";
        }
        digit[s.cell] = s.digit;
        return "";
    }
};

void checkTrace(const std::string& puzzle, const std::string& where)
{
    SCOPED_TRACE(where);
    TestGrid g(puzzle);
    Solver plain(g);
    const bool solved = plain.rate();
    Solver traced(g);
    RatingTrace trace;
    ASSERT_EQ(traced.rate(trace), solved);
    EXPECT_EQ(traced.rating.level, plain.rating.level);
    EXPECT_EQ(traced.rating.solvedSweep, plain.rating.solvedSweep);
    EXPECT_EQ(traced.rating.nums, plain.rating.nums);
    ASSERT_EQ(traced.rating.solution.text(), plain.rating.solution.text());
    ASSERT_TRUE(solved);
    // The Level is what the path says: by the sweep that completed it, or by the deepest guess.
    if (trace.guesses.empty()) {
        const int sweep = plain.rating.solvedSweep;
        EXPECT_EQ(plain.rating.level, sweep <= 1 ? 1 : (sweep == 2 ? 2 : 3));
    } else {
        EXPECT_EQ(plain.rating.level, trace.deepest / 2 + 4);
    }
    Checker checker(puzzle);
    int lastSweep = -1;
    for (std::size_t k = 0; k < trace.path.size(); ++k) {
        const TraceStep& s = trace.path[k];
        if (s.kind == TraceStep::sweep)
            lastSweep = s.digit;
        const std::string fault = checker.apply(s);
        ASSERT_EQ(fault, "") << "step " << k << " (kind " << int(s.kind) << ", cell " << int(s.cell) << ")";
    }
    EXPECT_EQ(lastSweep, plain.rating.solvedSweep);
    std::string reached(81, '0');
    for (int i = 0; i < 81; ++i)
        reached[i] = static_cast<char>('0' + checker.digit[i]);
    EXPECT_EQ(reached, plain.rating.solution.text());
    for (const TraceGuess& guess : trace.guesses)
        EXPECT_LE(guess.depth, trace.deepest);
}

// The nine digit rows of a puzzle file of the game.
std::string bookPuzzle(const std::string& path)
{
    std::ifstream in(path);
    std::string digits;
    std::string line;
    for (int row = 0; row < 9 && std::getline(in, line); ++row)
        for (char c : line)
            if (c >= '0' && c <= '9')
                digits += c;
    return digits;
}

}  // namespace

TEST(RatingTrace, BookPuzzlesOfEveryLevel)
{
    for (int level = 1; level <= 10; ++level) {
        for (int n = 1; n <= 5; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "/L%02d-%02d.csv", level, n);
            const std::string digits = bookPuzzle(std::string(NUMPL_PUZZLE_BOOK) + name);
            ASSERT_EQ(digits.size(), 81u) << name;
            checkTrace(digits, name);
        }
    }
}

TEST(RatingTrace, HostilePuzzlesWithOneSolution)
{
    std::ifstream in(NUMPL_TEST_DATA "/hostile.txt");
    ASSERT_TRUE(in);
    std::string text;
    int checked = 0;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.size() < 81 || text[0] == '#')
            continue;
        const std::string puzzle = text.substr(0, 81);
        TestGrid g(puzzle);
        Solver counter(g);
        counter.countSolutions();
        if (counter.counted.count != 1)
            continue;
        checkTrace(puzzle, "hostile.txt:" + std::to_string(line));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(RatingTrace, GeneratedPuzzles)
{
    RandomSource random;
    setRandomSeed(random, 31);
    for (int n = 0; n < 3000; ++n) {
        Grid puzzle;
        newPuzzle(random, 45 + n % 12, n % 12 != 0, puzzle);
        const std::string digits = digitsOf(puzzle);
        TestGrid g(digits);
        Solver counter(g);
        counter.countSolutions();
        if (counter.counted.count == 1)
            checkTrace(digits, "generated " + std::to_string(n) + ": " + digits);
    }
}
