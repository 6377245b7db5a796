#include "model/canonical_form.h"

#include <algorithm>
#include <cstring>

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

constexpr std::uint8_t kStackOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                             {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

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

// Layouts are compared as bytes.
static_assert(sizeof(Canonicalizer::Layout) == 26, "a Layout has no padding");

}  // namespace

void Canonicalizer::keep(const Layout& layout, bool below)
{
    if (below) {
        next_.clear();
        std::memcpy(levelText_, rowText_, 9);
        levelOpen_ = false;
    }
    next_.push_back(layout);
}

// Layouts that reached the same rows, columns and names by another order of the rows have
// the same future: one of them is enough. Many arise where many rows are alike; a few are
// not worth the sorting.
void Canonicalizer::dropRepeats()
{
    constexpr std::size_t kFewLayouts = 16;
    if (next_.size() < kFewLayouts)
        return;
    // The columns of a tied run in one order, so that equal layouts look equal.
    for (Layout& layout : next_)
        for (int p = 0; p < 8; ++p)
            if (layout.tied >> p & 1) {
                int end = p + 1;
                while (layout.tied >> end & 1)
                    ++end;
                std::sort(layout.col + p, layout.col + end + 1);
                p = end;
            }
    auto less = [](const Layout& a, const Layout& b) { return std::memcmp(&a, &b, sizeof(Layout)) < 0; };
    auto same = [](const Layout& a, const Layout& b) { return std::memcmp(&a, &b, sizeof(Layout)) == 0; };
    std::sort(next_.begin(), next_.end(), less);
    next_.erase(std::unique(next_.begin(), next_.end(), same), next_.end());
}

void Canonicalizer::layRow(const Layout& from, int row)
{
    rowDigits_ = grid_[from.transposed][row];
    Layout layout = from;
    layout.usedRows = static_cast<std::uint16_t>(layout.usedRows | (1u << row));
    layout.band = static_cast<std::uint8_t>(row / 3);
    if ((layout.usedRows >> (layout.band * 3) & 7) == 7)
        layout.band = 3;
    layColumns(layout, 0, levelOpen_);
}

// Lays the row from column `position` of the result on, run by run of tied columns, and
// keeps each way that differs in what it names. below: the text before `position` is
// already below the level's smallest (or nothing is kept yet).
void Canonicalizer::layColumns(Layout layout, int position, bool below)
{
    const std::uint8_t* digits = rowDigits_;
    int p = position;
    while (p < 9) {
        if ((layout.tied >> p & 1) == 0) {
            const std::uint8_t d = digits[layout.col[p]];
            if (d != 0 && layout.label[d] == 0)
                layout.label[d] = layout.nextLabel++;
            const std::uint8_t value = layout.label[d];
            rowText_[p] = value;
            if (!below) {
                if (value > levelText_[p])
                    return;
                below = value < levelText_[p];
            }
            ++p;
            continue;
        }
        // A run of two or three columns: their sort keys, and the digits not yet named.
        const int size = (layout.tied >> (p + 1) & 1) ? 3 : 2;
        std::uint8_t cols[3], keys[3], fresh[3];
        int freshCount = 0;
        for (int k = 0; k < size; ++k) {
            cols[k] = layout.col[p + k];
            const std::uint8_t d = digits[cols[k]];
            if (d != 0 && layout.label[d] == 0) {
                keys[k] = static_cast<std::uint8_t>(kNewKey + d);
                bool seen = false;
                for (int f = 0; f < freshCount; ++f)
                    seen = seen || fresh[f] == d;
                if (!seen) {
                    // in ascending order, so that the orders below start from the first
                    int f = freshCount++;
                    for (; f > 0 && fresh[f - 1] > d; --f)
                        fresh[f] = fresh[f - 1];
                    fresh[f] = d;
                }
            } else {
                keys[k] = layout.label[d];
            }
        }
        // Each order of the new digits is a layout of its own; with one or none there is one.
        const bool branches = freshCount > 1;
        do {
            Layout next = layout;
            std::uint8_t order[3], sortKeys[3];
            for (int k = 0; k < size; ++k) {
                sortKeys[k] = keys[k];
                if (keys[k] >= kNewKey)
                    for (int f = 0; f < freshCount; ++f)
                        if (fresh[f] == keys[k] - kNewKey)
                            sortKeys[k] = static_cast<std::uint8_t>(kNewKey + f);
                // insertion sort, stable
                int at = k;
                for (; at > 0 && sortKeys[order[at - 1]] > sortKeys[k]; --at)
                    order[at] = order[at - 1];
                order[at] = static_cast<std::uint8_t>(k);
            }
            bool nextBelow = below;
            if (branches) {
                // an order kept before may have lowered the level's text to this one's prefix
                nextBelow = levelOpen_ || std::memcmp(rowText_, levelText_, p) < 0;
            }
            bool above = false;
            for (int k = 0; k < size; ++k) {
                const int q = p + k;
                const std::uint8_t col = cols[order[k]];
                const std::uint8_t d = digits[col];
                if (d != 0 && next.label[d] == 0)
                    next.label[d] = next.nextLabel++;
                next.col[q] = col;
                const std::uint8_t value = next.label[d];
                rowText_[q] = value;
                const std::uint16_t bit = static_cast<std::uint16_t>(1u << q);
                if (k + 1 < size && sortKeys[order[k]] == sortKeys[order[k + 1]])
                    next.tied = static_cast<std::uint16_t>(next.tied | bit);
                else
                    next.tied = static_cast<std::uint16_t>(next.tied & ~bit);
                if (!nextBelow) {
                    if (value > levelText_[q]) {
                        above = true;
                        break;
                    }
                    nextBelow = value < levelText_[q];
                }
            }
            if (!branches) {
                if (above)
                    return;
                layout = next;
                below = nextBelow;
                break;
            }
            if (!above)
                layColumns(next, p + size, nextBelow);
        } while (std::next_permutation(fresh, fresh + freshCount));
        if (branches)
            return;
        p += size;
    }
    keep(layout, below);
}

CanonicalForm Canonicalizer::canonicalForm(const std::uint8_t digits[81])
{
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            grid_[0][r][c] = digits[r * 9 + c];
            grid_[1][c][r] = digits[r * 9 + c];
        }
    CanonicalForm form;
    form.text[81] = '\0';

    // The first row. A row without a digit twice has the text of where its digits lie, so
    // only those whose digits can lie furthest right may come first, with their stacks in
    // ascending count of digits; a row with a digit twice is tried in every order of stacks.
    int stackCounts[2][9][3];
    bool repeats[2][9];
    unsigned smallestMask = 0x1FF;
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < 9; ++r) {
            unsigned seen = 0;
            repeats[t][r] = false;
            for (int s = 0; s < 3; ++s) {
                stackCounts[t][r][s] = 0;
                for (int c = s * 3; c < s * 3 + 3; ++c) {
                    const std::uint8_t d = grid_[t][r][c];
                    if (d == 0)
                        continue;
                    ++stackCounts[t][r][s];
                    repeats[t][r] = repeats[t][r] || (seen >> d & 1);
                    seen |= 1u << d;
                }
            }
            if (!repeats[t][r])
                smallestMask = std::min(smallestMask, firstRowMask(stackCounts[t][r]));
        }
    Layout root{};
    root.nextLabel = 1;
    root.tied = kStacksTied;
    next_.clear();
    levelOpen_ = true;
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < 9; ++r) {
            const int* counts = stackCounts[t][r];
            if (!repeats[t][r] && firstRowMask(counts) != smallestMask)
                continue;
            for (const auto& stacks : kStackOrders) {
                if (!repeats[t][r] &&
                    (counts[stacks[0]] > counts[stacks[1]] || counts[stacks[1]] > counts[stacks[2]]))
                    continue;
                Layout first = root;
                first.transposed = static_cast<std::uint8_t>(t);
                for (int s = 0; s < 3; ++s)
                    for (int k = 0; k < 3; ++k)
                        first.col[s * 3 + k] = static_cast<std::uint8_t>(stacks[s] * 3 + k);
                layRow(first, r);
            }
        }

    for (int level = 1;; ++level) {
        for (int p = 0; p < 9; ++p)
            form.text[(level - 1) * 9 + p] = static_cast<char>('0' + levelText_[p]);
        if (level == 9)
            break;
        // Layouts of one row differ in their row or in the order of their columns anyway.
        if (level > 1)
            dropRepeats();
        layouts_.swap(next_);
        next_.clear();
        levelOpen_ = true;
        for (const Layout& layout : layouts_) {
            if (level % 3 == 0) {
                for (int band = 0; band < 3; ++band)
                    if ((layout.usedRows >> (band * 3) & 7) == 0)
                        for (int row = band * 3; row < band * 3 + 3; ++row)
                            layRow(layout, row);
            } else {
                const int band = layout.band;
                for (int row = band * 3; row < band * 3 + 3; ++row)
                    if ((layout.usedRows >> row & 1) == 0)
                        layRow(layout, row);
            }
        }
    }
    return form;
}

CanonicalForm canonicalForm(const std::uint8_t digits[81])
{
    Canonicalizer canonicalizer;
    return canonicalizer.canonicalForm(digits);
}
