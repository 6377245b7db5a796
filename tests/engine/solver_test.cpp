// The working state, its techniques with their exact (narrow) rules, and the rating.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "solver/solver.h"
#include "solver/work_state.h"

namespace {

DigitSet setOf(std::initializer_list<int> digits)
{
    DigitSet s = 0;
    for (int d : digits)
        s = static_cast<DigitSet>(s | (1 << (d - 1)));
    return s;
}

DigitSet allExcept(DigitSet s)
{
    return static_cast<DigitSet>(511 & ~s);
}

int at(int row, int col)
{
    return row * 9 + col;
}

// A working state over the digits of a text, as a Solver starts it: its candidate sets
// recomputed.
WorkState stateOf(const std::string& digits)
{
    WorkState s;
    s.setDigits(Digits(digits));
    s.prepare<BuiltLanes>();
    return s;
}

// A state over an empty grid, so that every candidate set can be laid out by hand.
WorkState blankState()
{
    return stateOf(std::string(81, '0'));
}

// The solution of a job in a grid of cells, as the game copies it: the puzzle's digits as
// givens.
struct SolutionGrid {
    Grid owned;
    SolutionGrid(const Solver& s, const Grid& puzzle) { copyDigits(owned, s.rating.solution, puzzle.digits()); }
    const Grid& grid() const { return owned; }
};

}  // namespace

TEST(SolverState, ConstructionCopiesDigitsAsGivens)
{
    // 30 digits, some of them the player's.
    const std::string text =
        "+53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    TestGrid source(text);
    const std::string before = digitsOf(source);
    Solver solver(source);
    EXPECT_EQ(solver.rating.nums, 30);
    EXPECT_EQ(solver.rating.level, 1);
    EXPECT_EQ(solver.rating.solvedSweep, 1);
    EXPECT_EQ(solver.counted.count, 0);
    EXPECT_EQ(solver.counted.solution.text(), solver.rating.solution.text());
    const SolutionGrid solution(solver, source);
    for (int i = 0; i < 81; ++i) {
        const bool filled = source.grid[i].digit() != 0;
        EXPECT_EQ(solver.state.given[i] != 0, filled) << i;
        EXPECT_EQ(solution.grid()[i].isGiven(), filled) << i;
        EXPECT_EQ(digitOf(static_cast<std::int16_t>(solver.state.bit[i])), source.grid[i].digit());
    }
    EXPECT_EQ(digitsOf(solution.grid()), before) << "the solution holds the puzzle until one is found";
    EXPECT_EQ(digitsOf(source), before);
    EXPECT_FALSE(source.grid[0].isGiven()) << "the source keeps its own flags";

    // The state a job starts from. Candidates: 511 minus the digits of the three units;
    // 511 for filled cells.
    solver.state.prepare<BuiltLanes>();
    EXPECT_EQ(solver.state.cand[0], 511);
    EXPECT_EQ(solver.state.cand[at(0, 2)], setOf({1, 2, 4}));
}

TEST(SolverState, PlaceUndoAndBranchCell)
{
    WorkState s = stateOf("5" + std::string(80, '0'));
    EXPECT_FALSE(s.place(at(0, 0), 3)) << "a given cell refuses";
    EXPECT_FALSE(s.place(at(0, 1), 0)) << "digit 0 is refused";
    EXPECT_EQ(s.trailSize, 0u);

    EXPECT_TRUE(s.place(at(0, 1), 3));
    EXPECT_TRUE(s.place(at(0, 2), 4));
    EXPECT_TRUE(s.place(at(0, 2), 4)) << "the same digit again is stored and pushed again";
    EXPECT_EQ(s.trailSize, 3u);
    s.undoTo(3);
    EXPECT_EQ(s.trailSize, 3u);
    s.undoTo(1);
    EXPECT_EQ(s.bit[at(0, 1)], setOf({3}));
    EXPECT_EQ(s.bit[at(0, 2)], 0);
    EXPECT_EQ(s.cand[at(0, 2)], 511);
    s.undoTo(0);
    EXPECT_EQ(s.bit[at(0, 1)], 0);
    EXPECT_EQ(s.bit[at(0, 0)], setOf({5})) << "givens stay";

    WorkState blank = blankState();
    EXPECT_EQ(blank.chooseBranchCell(), 0) << "nine candidates everywhere: cell 0,0";
    EXPECT_EQ(blank.cand[0], 511);
    blank.cand[at(3, 1)] = setOf({1, 2});
    blank.cand[at(0, 5)] = setOf({3, 4});
    EXPECT_EQ(blank.chooseBranchCell(), at(0, 5)) << "first of equals in row order";
    blank.cand[at(4, 4)] = 0;
    EXPECT_EQ(blank.chooseBranchCell(), at(4, 4)) << "an empty cell without candidates";
}

TEST(SolverState, EliminatePlacedNarrowsEmptyCellsOnly)
{
    WorkState s = stateOf("123456780" + std::string(72, '0'));
    for (DigitSet& c : s.cand)
        c = 511;
    s.uneliminated[kRows] = 511;  // as after placing digits in every row
    s.eliminatePlaced<BuiltLanes>(kRows);
    EXPECT_EQ(s.cand[at(0, 8)], setOf({9}));
    EXPECT_EQ(s.cand[at(0, 0)], 511);
    EXPECT_EQ(s.cand[at(1, 0)], 511) << "kind 0 touches rows only";
}

TEST(Techniques, NakedSinglesCountRePlacements)
{
    WorkState s = blankState();
    s.cand[at(2, 3)] = setOf({4});
    EXPECT_EQ(s.nakedSingles<BuiltLanes>(), 1);
    EXPECT_EQ(s.bit[at(2, 3)], setOf({4}));
    EXPECT_EQ(s.cand[at(2, 3)], 0);
    EXPECT_EQ(s.nakedSingles<BuiltLanes>(), 0);

    // A hidden single is counted there and once more by the next naked-singles pass.
    WorkState h = blankState();
    for (int c = 0; c < 9; ++c)
        h.cand[at(0, c)] = c == 2 ? 511 : allBut(7);
    EXPECT_EQ(h.subsetsAndHiddenSingles<BuiltLanes>(kRows), 1);
    EXPECT_EQ(h.bit[at(0, 2)], setOf({7}));
    EXPECT_EQ(h.cand[at(0, 2)], setOf({7})) << "found even in a cell of nine candidates";
    EXPECT_EQ(h.nakedSingles<BuiltLanes>(), 1);
    EXPECT_EQ(h.trailSize, 2u);
}

TEST(Techniques, NakedSubsetsNeedAnUnbrokenRun)
{
    // The sizes 2 to 5 in turn, as the logic sweep runs them, then the hidden singles,
    // which these rows do not have.
    struct Case {
        const char* what;
        std::vector<DigitSet> row;       // the first cells of row 0; the rest keep 511
        std::vector<DigitSet> expected;  // the same cells afterwards
        DigitSet restAfter;
    };
    const DigitSet s12 = setOf({1, 2}), s125 = setOf({1, 2, 5}), s35 = setOf({3, 5}), s34 = setOf({3, 4});
    const DigitSet s123 = setOf({1, 2, 3}), s134 = setOf({1, 3, 4});
    const Case cases[] = {
        {"pair found at the second {1,2}",
         {s12, s125, s12, s35},
         {s12, setOf({5}), s12, s35},
         allExcept(s12)},
        {"another pair between breaks the run", {s12, s34, s12, s134}, {s12, s34, s12, s134}, 511},
        {"a cell of other size is passed over", {s12, s123, s12}, {s12, setOf({3}), s12}, allExcept(s12)},
        {"triple of equal sets", {s123, s123, s123}, {s123, s123, s123}, allExcept(s123)},
        {"two equal sets are no triple", {s123, s123, s12}, {s123, s123, s12}, 511},
    };
    for (const Case& c : cases) {
        WorkState s = blankState();
        for (std::size_t k = 0; k < c.row.size(); ++k)
            s.cand[at(0, static_cast<int>(k))] = c.row[k];
        EXPECT_EQ(s.subsetsAndHiddenSingles<BuiltLanes>(kRows), 0) << c.what;
        for (std::size_t k = 0; k < c.row.size(); ++k)
            EXPECT_EQ(s.cand[at(0, static_cast<int>(k))], c.expected[k]) << c.what << " cell " << k;
        EXPECT_EQ(s.cand[at(0, 8)], c.restAfter) << c.what;
        EXPECT_EQ(s.cand[at(1, 8)], 511) << c.what;
    }
}

TEST(Techniques, HiddenSinglesOnlyWhenOneDigitIsUnique)
{
    struct Case {
        const char* what;
        DigitSet cell2, cell5, others;
        std::int16_t placed;
        std::int16_t digitAt2;
    };
    const Case cases[] = {
        {"7 once", setOf({7, 1}), allExcept(setOf({7})), allExcept(setOf({7})), 1, 7},
        {"7 and 8 once each", setOf({7, 1}), setOf({8, 1}), allExcept(setOf({7, 8})), 0, 0},
        {"no digit once", 511, 511, 511, 0, 0},
    };
    for (const Case& c : cases) {
        WorkState s = blankState();
        for (int col = 0; col < 9; ++col)
            s.cand[at(0, col)] = col == 2 ? c.cell2 : col == 5 ? c.cell5 : c.others;
        EXPECT_EQ(s.subsetsAndHiddenSingles<BuiltLanes>(kRows), c.placed) << c.what;
        EXPECT_EQ(digitOf(static_cast<std::int16_t>(s.bit[at(0, 2)])), c.digitAt2) << c.what;
    }
    UniqueTally tally = {0, 0};
    tally.count(setOf({1, 2}));
    EXPECT_EQ(tally.answer(), -1);
    tally.count(setOf({2}));
    EXPECT_EQ(tally.answer(), 1);
    tally.count(setOf({1}));
    EXPECT_EQ(tally.answer(), -1);
    UniqueTally fresh = {0, 0};
    fresh.count(setOf({9}));
    EXPECT_EQ(fresh.answer(), 9) << "a fresh tally starts from no counts";
}

TEST(Techniques, BoxLineClaimsFromTheRestOfTheBox)
{
    const DigitSet no5 = allExcept(setOf({5}));
    // 5 in row 0 only in columns 0-2, other empty cells in the row.
    WorkState s = blankState();
    for (int c = 3; c < 9; ++c)
        s.cand[at(0, c)] = no5;
    s.claimLines<BuiltLanes>(1);
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s.cand[at(r, c)], no5) << r << "," << c;
    EXPECT_EQ(s.cand[at(3, 0)], 511);
    EXPECT_EQ(s.cand[at(0, 0)], 511);

    // The rest of row 0 filled (empty sets after a naked-singles pass): nothing is claimed.
    WorkState f = stateOf("000123467" + std::string(72, '0'));
    for (int i = 0; i < 81; ++i)
        f.cand[i] = f.bit[i] ? 0 : 511;
    f.claimLines<BuiltLanes>(1);
    EXPECT_EQ(f.cand[at(1, 0)], 511);

    // Columns: 9 in column 4 only in rows 6-8 is cleared from columns 3 and 5 of its box.
    WorkState col = blankState();
    for (int r = 0; r < 6; ++r)
        col.cand[at(r, 4)] = allExcept(setOf({9}));
    col.boxLine<BuiltLanes>();
    EXPECT_EQ(col.cand[at(7, 3)], allExcept(setOf({9})));
    EXPECT_EQ(col.cand[at(7, 4)], 511);
    // The segment side leaves out the digits placed in its line: 3 in column 5; 1, 2, 3,
    // 4, 6 and 7 in row 0.
    EXPECT_EQ(f.lineFree<BuiltLanes>(0, 5, 511), allExcept(setOf({3})));
    EXPECT_EQ(f.lineFree<BuiltLanes>(1, 0, setOf({1, 5, 9})), setOf({5, 9}));
}

TEST(Rating, LevelLagsOneSweepBehind)
{
    // Puzzles the logic completes after sweep 0, 1, 2 and 3 or later, and puzzles that need
    // guessing. The Level follows from the sweep: 1, 1, 2, then 3.
    struct Case {
        const char* puzzle;
        std::int16_t sweep;
        Level level;
    };
    std::string oneEmpty = kSolvedGrid;
    oneEmpty[0] = '0';
    const Case cases[] = {
        {kSolvedGrid, 0, 1},
        {oneEmpty.c_str(), 0, 1},
        {"003020600900305001001806400008102900700000008006708200002609500800203009005010300", 2, 2},
        {"080000000016800049402019800857004926000028003201500780000400061020060598100005402", 1, 1},
        {"000504127000006050705090480001020000000913760067058000500060208270000003093005040", 2, 2},
        {"1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", -1, 8},
        {"000000012000000003002300400001800005060070800000009000008500000900040500470006000", -1, 7},
    };
    for (const Case& c : cases) {
        TestGrid g(c.puzzle);
        Solver s(g);
        EXPECT_TRUE(s.rate()) << c.puzzle;
        if (c.sweep >= 0) {
            EXPECT_EQ(s.rating.solvedSweep, c.sweep) << c.puzzle;
        }
        EXPECT_EQ(s.rating.level, c.level) << c.puzzle;
        EXPECT_TRUE(isSolved(SolutionGrid(s, g).grid())) << c.puzzle;
    }
}

TEST(Rating, ContradictionsRateFour)
{
    const char* cases[] = {
        "110000000000000000000000000000000000000000000000000000000000000000000000000000000",
        // Row 0 leaves column 8 no digit: 1-8 in the row, 9 below it.
        "123456780000000009000000000000000000000000000000000000000000000000000000000000000",
    };
    for (const char* p : cases) {
        TestGrid g(p);
        Solver s(g);
        EXPECT_FALSE(s.rate()) << p;
        EXPECT_EQ(s.rating.level, 4) << p;
        EXPECT_EQ(s.rating.solvedSweep, 1) << p;
        EXPECT_EQ(s.rating.solution.text(), p) << "solution keeps the puzzle's digits";
    }
}
