#include "model/canonical_form.h"

#include <algorithm>
#include <cstring>

#include "model/tables.h"

// The result is built row by row. Its text is compared from the left, so the first row of
// the result decides first: the search lays every possible first row (a row of the grid or
// of its transpose, with the stacks in some order) and keeps the layouts whose text is the
// smallest; then it lays after each of them every row that may follow (the other rows of
// its band, then those of another band) and again keeps only the smallest, and so on to the
// ninth row. A row is given up at its first column above the smallest text of its level.
//
// The columns inside a stack are not chosen up front: a layout keeps runs of columns that
// are still interchangeable ("tied"), because every row so far has the same digit, or no
// digit, in each of them. A new row orders the columns of each run by what the row holds
// there: empty first, then the digits already named, smallest name first, then the digits
// not yet named, which take the next names in the order they come. Columns that differ only
// by which new digit they hold give the same text now but different names for later, so
// each order of them is a layout of its own.

namespace {

constexpr std::uint16_t kStacksTied = 0xDB;  // within each stack, columns 0-1 and 1-2
constexpr std::uint8_t kNewKey = 16;         // sort key of a digit not yet named, above names

// Where the digits of a row lie when each stack has its digits at its right and the stacks
// come in ascending count of digits, as bits with column 0 the highest: of two rows without
// a digit twice, the one with the smaller mask has the smaller text.
unsigned firstRowMask(const int counts[3])
{
    int sorted[3] = {counts[0], counts[1], counts[2]};
    std::sort(sorted, sorted + 3);
    unsigned mask = 0;
    for (int s = 0; s < 3; ++s)
        mask = (mask << 3) | ((1u << sorted[s]) - 1);
    return mask;
}

using Layout = Canonicalizer::Layout;
using Level = Canonicalizer::Level;

// Layouts are compared as bytes.
static_assert(sizeof(Layout) == 26, "a Layout has no padding");

void startLevel(Level& level)
{
    level.kept.clear();
    level.open = true;
}

// A layout whose row is below the level's smallest text replaces all those kept before.
void keep(Level& level, const Layout& layout, bool below)
{
    if (below) {
        level.kept.clear();
        std::memcpy(level.smallest, level.rowText, 9);
        level.open = false;
    }
    level.kept.push_back(layout);
}

// The columns of each tied run in ascending order, so that layouts that differ only in the
// order of interchangeable columns are equal as bytes.
void sortTiedColumns(Layout& layout)
{
    for (int p = 0; p < 8; ++p)
        if (layout.tied >> p & 1) {
            int end = p + 1;
            while (layout.tied >> end & 1)
                ++end;
            std::sort(layout.col + p, layout.col + end + 1);
            p = end;
        }
}

// Layouts that reached the same rows, columns and names by another order of the rows have
// the same future: one of them is enough. Many arise where many rows are alike; a few are
// not worth the sorting.
void dropRepeats(std::vector<Layout>& layouts)
{
    constexpr std::size_t kFewLayouts = 16;
    if (layouts.size() < kFewLayouts)
        return;
    for (Layout& layout : layouts)
        sortTiedColumns(layout);
    auto less = [](const Layout& a, const Layout& b) { return std::memcmp(&a, &b, sizeof(Layout)) < 0; };
    auto same = [](const Layout& a, const Layout& b) { return std::memcmp(&a, &b, sizeof(Layout)) == 0; };
    std::sort(layouts.begin(), layouts.end(), less);
    layouts.erase(std::unique(layouts.begin(), layouts.end(), same), layouts.end());
}

// Writes at position p of the row's text the name of the digit in the layout's column
// there, naming the digit if it is new. below: the text up to p is already below the
// level's smallest, kept up to date. False where the text goes above it: the layout is
// given up.
bool layCell(Level& level, Layout& layout, int p, bool& below)
{
    const std::uint8_t d = level.rowDigits[layout.col[p]];
    if (d != 0 && layout.label[d] == 0)
        layout.label[d] = layout.nextLabel++;
    const std::uint8_t value = layout.label[d];
    level.rowText[p] = value;
    if (!below) {
        if (value > level.smallest[p])
            return false;
        below = value < level.smallest[p];
    }
    return true;
}

// A run of two or three tied columns as the row being laid sees it.
struct TiedRun {
    int size;
    std::uint8_t cols[3];   // columns of the grid, as the layout has them
    std::uint8_t keys[3];   // sort key of each: the digit's name, or kNewKey + digit if new
    std::uint8_t fresh[3];  // the digits not yet named, each once, ascending
    int freshCount;
};

TiedRun readTiedRun(const Level& level, const Layout& layout, int p)
{
    TiedRun run;
    run.size = (layout.tied >> (p + 1) & 1) ? 3 : 2;
    run.freshCount = 0;
    for (int k = 0; k < run.size; ++k) {
        run.cols[k] = layout.col[p + k];
        const std::uint8_t d = level.rowDigits[run.cols[k]];
        if (d == 0 || layout.label[d] != 0) {
            run.keys[k] = layout.label[d];
            continue;
        }
        run.keys[k] = static_cast<std::uint8_t>(kNewKey + d);
        bool seen = false;
        for (int f = 0; f < run.freshCount; ++f)
            seen = seen || run.fresh[f] == d;
        if (seen)
            continue;
        // in ascending order, so that the orders of them tried start from the first
        int f = run.freshCount++;
        for (; f > 0 && run.fresh[f - 1] > d; --f)
            run.fresh[f] = run.fresh[f - 1];
        run.fresh[f] = d;
    }
    return run;
}

// The order of the run's columns in the result: by key, the new digits ranked as they
// stand in run.fresh, equal keys in the layout's order.
void orderTiedRun(const TiedRun& run, std::uint8_t order[3], std::uint8_t sortKeys[3])
{
    for (int k = 0; k < run.size; ++k) {
        sortKeys[k] = run.keys[k];
        if (run.keys[k] >= kNewKey)
            for (int f = 0; f < run.freshCount; ++f)
                if (run.fresh[f] == run.keys[k] - kNewKey)
                    sortKeys[k] = static_cast<std::uint8_t>(kNewKey + f);
        // insertion sort, stable
        int at = k;
        for (; at > 0 && sortKeys[order[at - 1]] > sortKeys[k]; --at)
            order[at] = order[at - 1];
        order[at] = static_cast<std::uint8_t>(k);
    }
}

// Lays the run's columns from position p in that order; columns of equal keys stay tied.
// False where the text goes above the level's smallest.
bool layTiedRun(Level& level, Layout& layout, const TiedRun& run, int p, bool& below)
{
    std::uint8_t order[3], sortKeys[3];
    orderTiedRun(run, order, sortKeys);
    for (int k = 0; k < run.size; ++k) {
        const int q = p + k;
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << q);
        if (k + 1 < run.size && sortKeys[order[k]] == sortKeys[order[k + 1]])
            layout.tied = static_cast<std::uint16_t>(layout.tied | bit);
        else
            layout.tied = static_cast<std::uint16_t>(layout.tied & ~bit);
        layout.col[q] = run.cols[order[k]];
        if (!layCell(level, layout, q, below))
            return false;
    }
    return true;
}

void layColumns(Level& level, Layout layout, int position, bool below);

// Columns that differ only by which new digit they hold give the same text now but other
// names for later: each order of the new digits is laid as a layout of its own.
void layEveryOrderOfRun(Level& level, const Layout& layout, TiedRun run, int p)
{
    do {
        Layout next = layout;
        // an order kept before may have lowered the level's text to this one's prefix
        bool below = level.open || std::memcmp(level.rowText, level.smallest, p) < 0;
        if (layTiedRun(level, next, run, p, below))
            layColumns(level, next, p + run.size, below);
    } while (std::next_permutation(run.fresh, run.fresh + run.freshCount));
}

// Lays the row from column `position` of the result on, run by run of tied columns, and
// keeps each way that differs in what it names. below: the text before `position` is
// already below the level's smallest (or nothing is kept yet).
void layColumns(Level& level, Layout layout, int position, bool below)
{
    int p = position;
    while (p < 9) {
        if ((layout.tied >> p & 1) == 0) {
            if (!layCell(level, layout, p, below))
                return;
            ++p;
            continue;
        }
        const TiedRun run = readTiedRun(level, layout, p);
        if (run.freshCount > 1) {
            layEveryOrderOfRun(level, layout, run, p);
            return;
        }
        if (!layTiedRun(level, layout, run, p, below))
            return;
        p += run.size;
    }
    keep(level, layout, below);
}

void layRow(Level& level, const std::uint8_t grid[2][9][9], const Layout& from, int row)
{
    level.rowDigits = grid[from.transposed][row];
    Layout layout = from;
    layout.usedRows = static_cast<std::uint16_t>(layout.usedRows | (1u << row));
    layout.band = static_cast<std::uint8_t>(row / 3);
    if ((layout.usedRows >> (layout.band * 3) & 7) == 7)
        layout.band = 3;
    layColumns(level, layout, 0, level.open);
}

void readBothWays(const Digits& digits, std::uint8_t grid[2][9][9])
{
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            grid[0][r][c] = static_cast<std::uint8_t>(digits[r * 9 + c]);
            grid[1][c][r] = static_cast<std::uint8_t>(digits[r * 9 + c]);
        }
}

// What decides whether a row may come first.
struct FirstRowCounts {
    int stack[3];  // digits in each stack
    bool repeats;  // a digit twice
};

FirstRowCounts countFirstRow(const std::uint8_t row[9])
{
    FirstRowCounts counts{};
    unsigned seen = 0;
    for (int s = 0; s < 3; ++s)
        for (int c = s * 3; c < s * 3 + 3; ++c) {
            const std::uint8_t d = row[c];
            if (d == 0)
                continue;
            ++counts.stack[s];
            counts.repeats = counts.repeats || (seen >> d & 1);
            seen |= 1u << d;
        }
    return counts;
}

// The first row. A row without a digit twice has the text of where its digits lie, so only
// those whose digits can lie furthest right may come first, with their stacks in ascending
// count of digits; a row with a digit twice is tried in every order of stacks.
void layFirstRows(Level& level, const std::uint8_t grid[2][9][9])
{
    FirstRowCounts counts[2][9];
    unsigned smallestMask = 0x1FF;
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < 9; ++r) {
            counts[t][r] = countFirstRow(grid[t][r]);
            if (!counts[t][r].repeats)
                smallestMask = std::min(smallestMask, firstRowMask(counts[t][r].stack));
        }
    Layout root{};
    root.nextLabel = 1;
    root.tied = kStacksTied;
    startLevel(level);
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < 9; ++r) {
            const int* stackCounts = counts[t][r].stack;
            const bool repeats = counts[t][r].repeats;
            if (!repeats && firstRowMask(stackCounts) != smallestMask)
                continue;
            for (const auto& stacks : kTables.stackOrders) {
                if (!repeats && (stackCounts[stacks[0]] > stackCounts[stacks[1]] ||
                                 stackCounts[stacks[1]] > stackCounts[stacks[2]]))
                    continue;
                Layout first = root;
                first.transposed = static_cast<std::uint8_t>(t);
                for (int s = 0; s < 3; ++s)
                    for (int k = 0; k < 3; ++k)
                        first.col[s * 3 + k] = static_cast<std::uint8_t>(stacks[s] * 3 + k);
                layRow(level, grid, first, r);
            }
        }
}

// Row `row` of the result after each layout: another row of its band, or after a band
// every row of the bands not yet begun.
void layNextRows(Level& level, const std::uint8_t grid[2][9][9], const std::vector<Layout>& layouts, int row)
{
    startLevel(level);
    for (const Layout& layout : layouts) {
        if (row % 3 == 0) {
            for (int band = 0; band < 3; ++band)
                if ((layout.usedRows >> (band * 3) & 7) == 0)
                    for (int r = band * 3; r < band * 3 + 3; ++r)
                        layRow(level, grid, layout, r);
        } else {
            const int band = layout.band;
            for (int r = band * 3; r < band * 3 + 3; ++r)
                if ((layout.usedRows >> r & 1) == 0)
                    layRow(level, grid, layout, r);
        }
    }
}

void writeRow(const Level& level, int row, CanonicalForm& form)
{
    for (int p = 0; p < 9; ++p)
        form.text[row * 9 + p] = static_cast<char>('0' + level.smallest[p]);
}

}  // namespace

CanonicalForm Canonicalizer::canonicalForm(const Digits& digits)
{
    readBothWays(digits, grid_);
    CanonicalForm form;
    form.text[81] = '\0';
    layFirstRows(level_, grid_);
    writeRow(level_, 0, form);
    for (int row = 1; row < 9; ++row) {
        // Layouts of one row differ in their row or in the order of their columns anyway.
        if (row > 1)
            dropRepeats(level_.kept);
        layouts_.swap(level_.kept);
        layNextRows(level_, grid_, layouts_, row);
        writeRow(level_, row, form);
    }
    return form;
}

CanonicalForm canonicalForm(const Digits& digits)
{
    Canonicalizer canonicalizer;
    return canonicalizer.canonicalForm(digits);
}
