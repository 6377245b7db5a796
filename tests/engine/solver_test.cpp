// The solver's state, its techniques with their exact (narrow) rules, and the rating.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures.h"
#include "solver/solver.h"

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

// A solver over an empty grid, so that every candidate set can be laid out by hand.
std::unique_ptr<Solver> blankSolver()
{
    TestGrid empty;
    return std::make_unique<Solver>(empty.grid);
}

}  // namespace

TEST(SolverState, ConstructionCopiesDigitsAsGivens)
{
    // 30 digits, some of them the player's.
    const std::string text =
        "+53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    TestGrid source(text);
    const std::string before = digitsOf(source);
    Solver solver(source);
    EXPECT_EQ(solver.Nums, 30);
    EXPECT_EQ(solver.level, 1);
    EXPECT_EQ(solver.solvedSweep, 1);
    EXPECT_EQ(solver.ansCount, 0);
    for (int i = 0; i < 81; ++i) {
        const bool filled = source.grid[i].digit() != 0;
        EXPECT_EQ(solver.work[i].isGiven(), filled) << i;
        EXPECT_EQ(solver.solution[i].isGiven(), filled) << i;
        EXPECT_EQ(solver.work[i].digit(), source.grid[i].digit());
    }
    EXPECT_EQ(digitsOf(source), before);
    EXPECT_FALSE(source.grid[0].isGiven()) << "the source keeps its own flags";

    // Candidates: 511 minus the digits of the three units; 511 for filled cells.
    EXPECT_EQ(solver.work[0].candidates(), 511);
    EXPECT_EQ(solver.work.at(0, 2).candidates(), setOf({1, 2, 4}));
}

TEST(SolverState, PlaceUndoAndBranchCell)
{
    TestGrid source("5" + std::string(80, '0'));
    Solver solver(source);
    EXPECT_FALSE(solver.placeAt(0, 0, 3)) << "a given cell refuses";
    EXPECT_FALSE(solver.placeAt(1, 0, 0)) << "digit 0 is refused";
    EXPECT_EQ(solver.placements.size(), 0u);

    EXPECT_TRUE(solver.placeAt(1, 0, 3));
    EXPECT_TRUE(solver.placeAt(2, 0, 4));
    EXPECT_TRUE(solver.placeAt(2, 0, 4)) << "the same digit again is stored and pushed again";
    EXPECT_EQ(solver.placements.size(), 3u);
    solver.undoTo(3);
    EXPECT_EQ(solver.placements.size(), 3u);
    solver.undoTo(1);
    EXPECT_EQ(solver.work.at(0, 1).digit(), 3);
    EXPECT_EQ(solver.work.at(0, 2).digit(), 0);
    EXPECT_EQ(solver.work.at(0, 2).candidates(), 511);
    solver.undoTo(0);
    EXPECT_EQ(solver.work.at(0, 1).digit(), 0);
    EXPECT_EQ(solver.work.at(0, 0).digit(), 5) << "givens stay";

    auto blank = blankSolver();
    std::int16_t col = 0, row = 0;
    EXPECT_EQ(blank->chooseBranchCell(col, row), 511) << "nine candidates everywhere: cell 0,0";
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    blank->work.at(3, 1).setCandidates(setOf({1, 2}));
    blank->work.at(0, 5).setCandidates(setOf({3, 4}));
    col = row = 0;
    EXPECT_EQ(blank->chooseBranchCell(col, row), setOf({3, 4})) << "first of equals in row order";
    EXPECT_EQ(col, 5);
    EXPECT_EQ(row, 0);
    blank->work.at(4, 4).setCandidates(0);
    col = row = 0;
    EXPECT_EQ(blank->chooseBranchCell(col, row), 0);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(row, 4);
}

TEST(SolverState, EliminatePlacedNarrowsEmptyCellsOnly)
{
    TestGrid source("123456780" + std::string(72, '0'));
    Solver solver(source);
    for (int i = 0; i < 81; ++i)
        solver.work[i].setCandidates(511);
    solver.eliminatePlaced(solver.work, 0);
    EXPECT_EQ(solver.work.at(0, 8).candidates(), setOf({9}));
    EXPECT_EQ(solver.work.at(0, 0).candidates(), 511);
    EXPECT_EQ(solver.work.at(1, 0).candidates(), 511) << "kind 0 touches rows only";
}

TEST(Techniques, NakedSinglesCountRePlacements)
{
    auto s = blankSolver();
    s->work.at(2, 3).setCandidates(setOf({4}));
    EXPECT_EQ(s->nakedSingles(s->work), 1);
    EXPECT_EQ(s->work.at(2, 3).digit(), 4);
    EXPECT_EQ(s->work.at(2, 3).candidates(), 0);
    EXPECT_EQ(s->nakedSingles(s->work), 0);

    // A hidden single is counted there and once more by the next naked-singles pass.
    auto h = blankSolver();
    for (int c = 0; c < 9; ++c)
        h->work.at(0, c).setCandidates(c == 2 ? 511 : allBut(7));
    EXPECT_EQ(h->hiddenSingles(h->work, 0), 1);
    EXPECT_EQ(h->work.at(0, 2).digit(), 7);
    EXPECT_EQ(h->work.at(0, 2).candidates(), setOf({7})) << "found even in a cell of nine candidates";
    EXPECT_EQ(h->nakedSingles(h->work), 1);
    EXPECT_EQ(h->placements.size(), 2u);
}

TEST(Techniques, NakedSubsetsNeedAnUnbrokenRun)
{
    struct Case {
        const char* what;
        std::int16_t size;
        std::vector<DigitSet> row;       // the first cells of row 0; the rest keep 511
        std::vector<DigitSet> expected;  // the same cells afterwards
        DigitSet restAfter;
    };
    const DigitSet s12 = setOf({1, 2}), s125 = setOf({1, 2, 5}), s35 = setOf({3, 5}), s34 = setOf({3, 4});
    const DigitSet s123 = setOf({1, 2, 3}), s134 = setOf({1, 3, 4});
    const Case cases[] = {
        {"pair found at the second {1,2}",
         2,
         {s12, s125, s12, s35},
         {s12, setOf({5}), s12, s35},
         allExcept(s12)},
        {"another pair between breaks the run", 2, {s12, s34, s12, s134}, {s12, s34, s12, s134}, 511},
        {"a cell of other size is passed over", 2, {s12, s123, s12}, {s12, setOf({3}), s12}, allExcept(s12)},
        {"triple of equal sets", 3, {s123, s123, s123}, {s123, s123, s123}, allExcept(s123)},
        {"two equal sets are no triple", 3, {s123, s123, s12}, {s123, s123, s12}, 511},
    };
    for (const Case& c : cases) {
        auto s = blankSolver();
        for (std::size_t k = 0; k < c.row.size(); ++k)
            s->work.at(0, static_cast<int>(k)).setCandidates(c.row[k]);
        s->nakedSubsets(s->work, 0, c.size);
        for (std::size_t k = 0; k < c.row.size(); ++k)
            EXPECT_EQ(s->work.at(0, static_cast<int>(k)).candidates(), c.expected[k])
                << c.what << " cell " << k;
        EXPECT_EQ(s->work.at(0, 8).candidates(), c.restAfter) << c.what;
        EXPECT_EQ(s->work.at(1, 8).candidates(), 511) << c.what;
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
        auto s = blankSolver();
        for (int col = 0; col < 9; ++col)
            s->work.at(0, col).setCandidates(col == 2 ? c.cell2 : col == 5 ? c.cell5 : c.others);
        EXPECT_EQ(s->hiddenSingles(s->work, 0), c.placed) << c.what;
        EXPECT_EQ(s->work.at(0, 2).digit(), c.digitAt2) << c.what;
    }
    EXPECT_EQ(Solver::tallyUnique(1, setOf({1, 2})), -1);
    EXPECT_EQ(Solver::tallyUnique(0, setOf({2})), 1);
    EXPECT_EQ(Solver::tallyUnique(0, setOf({1})), -1);
    EXPECT_EQ(Solver::tallyUnique(1, setOf({9})), 9) << "reset clears the counts";
}

TEST(Techniques, BoxLineClaimsFromTheRestOfTheBox)
{
    const DigitSet no5 = allExcept(setOf({5}));
    // 5 in row 0 only in columns 0-2, other empty cells in the row.
    auto s = blankSolver();
    for (int c = 3; c < 9; ++c)
        s->work.at(0, c).setCandidates(no5);
    s->claimLines(s->work, 1);
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s->work.at(r, c).candidates(), no5) << r << "," << c;
    EXPECT_EQ(s->work.at(3, 0).candidates(), 511);
    EXPECT_EQ(s->work.at(0, 0).candidates(), 511);

    // The rest of row 0 filled (empty sets after a naked-singles pass): nothing is claimed.
    TestGrid filled("000123467" + std::string(72, '0'));
    Solver f(filled.grid);
    for (int i = 0; i < 81; ++i)
        f.work[i].setCandidates(f.work[i].digit() ? 0 : 511);
    f.claimLines(f.work, 1);
    EXPECT_EQ(f.work.at(1, 0).candidates(), 511);

    // Columns: 9 in column 4 only in rows 6-8 is cleared from columns 3 and 5 of its box.
    auto col = blankSolver();
    for (int r = 0; r < 6; ++r)
        col->work.at(r, 4).setCandidates(allExcept(setOf({9})));
    col->boxLine(col->work);
    EXPECT_EQ(col->work.at(7, 3).candidates(), allExcept(setOf({9})));
    EXPECT_EQ(col->work.at(7, 4).candidates(), 511);
    EXPECT_EQ(Solver::lineFree(0, filled.grid, 5, 511), allExcept(setOf({3})));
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
            EXPECT_EQ(s.solvedSweep, c.sweep) << c.puzzle;
        }
        EXPECT_EQ(s.level, c.level) << c.puzzle;
        EXPECT_TRUE(isSolved(s.solution)) << c.puzzle;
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
        EXPECT_EQ(s.level, 4) << p;
        EXPECT_EQ(s.solvedSweep, 1) << p;
        EXPECT_EQ(digitsOf(s.solution), p) << "solution keeps the puzzle's digits";
    }
}
