/*
 * Holds canonicalForm to two independent standards: equality with a brute-force search over the
 * rearrangements, and no change when a puzzle is moved about, transposed and relabelled. Puzzles
 * travel as 81-character texts read row by row, '0' for an empty cell, and canonicalText passes
 * them through Digits. One table of puzzles feeds the first two tests, while the third draws its
 * own. The generators advance the std::mt19937 they are given, and the seeds are constants, so the
 * order of the calls decides which puzzles come out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../random_grid.h"
#include "model/canonical_form.h"

namespace {

// The canonical form by its definition: every one of the 2 x 6^8 rearrangements, the digits
// renamed in the order they first appear, the smallest text. A text is given up at its
// first character above the best so far.
std::string exhaustiveCanonicalForm(const std::string& puzzle)
{
    // The six orders of three things. One order places the bands and three more the rows inside
    // them, 6^4 = 1296 row orders; the columns have as many, and the transpose doubles the product
    // to 3,359,232 texts.
    static const int kPerms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // Filled with ':', the character after '9', so the first arrangement tried is smaller at its
    // first cell and replaces it.
    std::string best(81, '9' + 1);
    std::string text(81, '0');
    for (int t = 0; t < 2; ++t) {
        char grid[9][9];
        // The second pass reads the puzzle with rows and columns swapped, so the loops below need
        // to know nothing of the transpose.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                grid[r][c] = t == 0 ? puzzle[r * 9 + c] : puzzle[c * 9 + r];
        int rows[9], cols[9];
        for (const auto& bands : kPerms)
            for (const auto& r0 : kPerms)
                for (const auto& r1 : kPerms)
                    for (const auto& r2 : kPerms) {
                        const int* inBand[3] = {r0, r1, r2};
                        for (int b = 0; b < 3; ++b)
                            for (int k = 0; k < 3; ++k)
                                rows[b * 3 + k] = bands[b] * 3 + inBand[b][k];
                        for (const auto& stacks : kPerms)
                            for (const auto& c0 : kPerms)
                                for (const auto& c1 : kPerms)
                                    for (const auto& c2 : kPerms) {
                                        const int* inStack[3] = {c0, c1, c2};
                                        for (int s = 0; s < 3; ++s)
                                            for (int k = 0; k < 3; ++k)
                                                cols[s * 3 + k] = stacks[s] * 3 + inStack[s][k];
                                        // The new name of each digit, 0 while it has not been met.
                                        // Names are handed out in reading order, so a text that
                                        // starts 7 0 7 3 becomes 1 0 1 2. Both variables start
                                        // afresh for each arrangement.
                                        char name[10] = {};
                                        char next = '1';
                                        bool below = false;
                                        int i = 0;
                                        for (; i < 81; ++i) {
                                            const char d = grid[rows[i / 9]][cols[i % 9]];
                                            char ch = '0';
                                            if (d != '0') {
                                                if (name[d - '0'] == 0)
                                                    name[d - '0'] = next++;
                                                ch = name[d - '0'];
                                            }
                                            // Once a character is smaller than the best's, the
                                            // later ones no longer matter for the order, but they
                                            // must still be written because the whole text becomes
                                            // the new best.
                                            if (!below && ch != best[i]) {
                                                if (ch > best[i])
                                                    break;
                                                below = true;
                                            }
                                            text[i] = ch;
                                        }
                                        // A text given up leaves i under 81, and one equal to the
                                        // best leaves below false; neither needs copying.
                                        if (i == 81 && below)
                                            best = text;
                                    }
                    }
    }
    return best;
}

std::string canonicalText(const std::string& puzzle)
{
    return canonicalForm(Digits(puzzle)).text;
}

// The puzzle rearranged by a random one of the rearrangements and its digits renamed.
std::string randomlyRearranged(const std::string& puzzle, std::mt19937& rng)
{
    // Slot 0 stays out of the shuffle, so empty cells remain empty and only 1 to 9 change names.
    int digit[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(digit + 1, digit + 10, rng);
    int bands[3] = {0, 1, 2}, stacks[3] = {0, 1, 2};
    std::shuffle(bands, bands + 3, rng);
    std::shuffle(stacks, stacks + 3, rng);
    int rows[9], cols[9];
    for (int b = 0; b < 3; ++b) {
        int inBand[3] = {0, 1, 2}, inStack[3] = {0, 1, 2};
        std::shuffle(inBand, inBand + 3, rng);
        std::shuffle(inStack, inStack + 3, rng);
        for (int k = 0; k < 3; ++k) {
            // Rows move only within their band and bands only as a whole, which keeps each box's
            // cells together. With bands[0] = 2 and inBand[0] = 1, row 0 of the result comes from
            // row 7.
            rows[b * 3 + k] = bands[b] * 3 + inBand[k];
            cols[b * 3 + k] = stacks[b] * 3 + inStack[k];
        }
    }
    const bool transpose = rng() & 1;
    std::string out(81, '0');
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            // With rows[0] = 7 and cols[0] = 4, the first cell comes from index 67, or from index
            // 43 when transposed.
            const int from = transpose ? cols[c] * 9 + rows[r] : rows[r] * 9 + cols[c];
            out[r * 9 + c] = static_cast<char>('0' + digit[puzzle[from] - '0']);
        }
    return out;
}

// Keeps the digits of a complete grid at `count` random cells.
std::string randomPuzzle(std::mt19937& rng, int count)
{
    // count may be at most 81, the number of shuffled cells. The clues come from one solved grid,
    // so they never clash, but nothing here makes the solution unique.
    const std::string full = randomSolvedGrid(rng);
    std::vector<int> cells(81);
    for (int i = 0; i < 81; ++i)
        cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    std::string out(81, '0');
    for (int k = 0; k < count; ++k)
        out[cells[k]] = full[cells[k]];
    return out;
}

// Keeps the digits of a complete grid in whole orbits of a half turn, or of the quarter
// turns when `quarter`, so that the puzzle has symmetries of its own.
std::string randomSymmetricPuzzle(std::mt19937& rng, const std::string& full, int orbits, bool quarter)
{
    // Only the pattern of filled cells is symmetric; the digits are those of full. The same orbit
    // can be drawn twice and the centre cell maps to itself, so orbits sets an upper limit on the
    // clues, not their exact number.
    std::string out(81, '0');
    for (int k = 0; k < orbits; ++k) {
        int r = static_cast<int>(rng() % 9), c = static_cast<int>(rng() % 9);
        for (int turn = 0; turn < (quarter ? 4 : 2); ++turn) {
            out[r * 9 + c] = full[r * 9 + c];
            // A quarter turn takes (0,1) to (1,8), (8,7), (7,0) and back; a half turn pairs (0,1)
            // with (8,7). Both new coordinates are worked out before r or c changes, as each
            // depends on the old pair.
            const int nr = quarter ? c : 8 - r;
            const int nc = quarter ? 8 - r : 8 - c;
            r = nr;
            c = nc;
        }
    }
    return out;
}

// Within a band each row is the one above moved by three columns, and from band to band each group
// of three turns by one: 123, 231, 312. Many rearrangements therefore lead back to the same grid,
// which produces ties.
const char kPatternGrid[] =
    "123456789456789123789123456231564897564897231897231564312645978645978312978312645";

struct Case {
    const char* what;
    std::string puzzle;
};

std::vector<Case> tableOfPuzzles()
{
    // The braced list is evaluated from left to right, so an entry that draws from rng changes the
    // random puzzles of the entries after it.
    std::mt19937 rng(20);
    std::vector<Case> cases = {
        {"empty grid", std::string(81, '0')},
        {"one digit", std::string(40, '0') + "7" + std::string(40, '0')},
        {"one row full", "000000000000000000000000000000000000000000000000000000000000000000000000987654321"},
        {"17 digits",
         "000000010400000000020000000000050407008000300001090000300400200050100000000806000"},
        {"a generated puzzle",
         "003020600900305001001806400008102900700000008006708200002609500800203009005010300"},
        {"hardest known, Level 10",
         "100000002090400050006000700050903000000070000000850040700000600030009080002000001"},
        {"complete grid", randomSolvedGrid(rng)},
        {"complete grid of the most symmetric kind", kPatternGrid},
        {"the same grid with a symmetric half emptied",
         randomSymmetricPuzzle(rng, kPatternGrid, 20, false)},
        {"one digit in each box, same place", "100100100000000000000000100100100000000000000000100100100"
                                             "000000000000000000000000"},
        {"the main diagonal",
         "100000000020000000003000000000400000000050000000006000000000700000000080000000009"},
        {"a digit twice in a row and a column",
         "110000000100000000000000000000000000000000000000000000000000000000000000000000002"},
        {"every cell the same digit", std::string(81, '5')},
        {"a half-turn symmetric puzzle", randomSymmetricPuzzle(rng, randomSolvedGrid(rng), 14, false)},
        {"a quarter-turn symmetric puzzle", randomSymmetricPuzzle(rng, randomSolvedGrid(rng), 6, true)},
    };
    // exhaustiveCanonicalForm indexes all 81 characters, so each text is brought to that length,
    // with empty cells at the end if it was short.
    for (Case& c : cases)
        c.puzzle.resize(81, '0');
    return cases;
}

}  // namespace

TEST(CanonicalForm, IsTheSmallestOfEveryRearrangement)
{
    for (const Case& c : tableOfPuzzles())
        EXPECT_EQ(canonicalText(c.puzzle), exhaustiveCanonicalForm(c.puzzle)) << c.what << ": " << c.puzzle;
}

// Needs no exhaustive search, so it can afford 40 variants of each puzzle. It would miss a form
// that is consistent but not the smallest, which the comparison with the definition catches.
TEST(CanonicalForm, EquivalentPuzzlesShareIt)
{
    std::mt19937 rng(7);
    for (const Case& c : tableOfPuzzles()) {
        const std::string form = canonicalText(c.puzzle);
        for (int k = 0; k < 40; ++k) {
            const std::string other = randomlyRearranged(c.puzzle, rng);
            ASSERT_EQ(canonicalText(other), form) << c.what << ": " << c.puzzle << " as " << other;
        }
    }
}

// Random puzzles of every density, some with symmetries of their own and some with a digit
// twice in a unit, against the definition.
TEST(CanonicalForm, RandomPuzzlesMatchTheDefinition)
{
    std::mt19937 rng(2026);
    // Six puzzles of each of the four kinds; more rounds cost time, since each one runs the full
    // search.
    for (int k = 0; k < 24; ++k) {
        std::string puzzle;
        switch (k % 4) {
        case 0:
            puzzle = randomPuzzle(rng, 17 + static_cast<int>(rng() % 20));
            break;
        case 1:
            // 6 to 17 half-turn orbits, so at most 34 clues.
            puzzle = randomSymmetricPuzzle(rng, randomSolvedGrid(rng), 6 + static_cast<int>(rng() % 12), false);
            break;
        case 2:
            // 3 to 8 quarter-turn orbits of the pattern grid, at most 32 clues, so symmetric
            // positions meet symmetric digits.
            puzzle = randomSymmetricPuzzle(rng, kPatternGrid, 3 + static_cast<int>(rng() % 6), true);
            break;
        default:
            puzzle = randomPuzzle(rng, 4 + static_cast<int>(rng() % 20));
            // Clues are overwritten with 1, 2 or 3 regardless of their neighbours, so repeats in a
            // row, column or box can occur; the form has to be right for puzzles without a
            // solution too.
            for (char& ch : puzzle)
                if (ch != '0')
                    ch = static_cast<char>('1' + rng() % 3);
            break;
        }
        ASSERT_EQ(canonicalText(puzzle), exhaustiveCanonicalForm(puzzle)) << puzzle;
    }
}
