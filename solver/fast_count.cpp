// The counting search, digit by digit on bit boards. For each digit, each band (three
// rows) is one 27-bit word of the cells where the digit may still go, bit 9 * row + column
// for cell 27 * band + bit. A band of one digit is reduced at once: its three rows and three
// boxes must take the digit in one of six row-to-box patterns, and a table keeps the cells
// of the patterns still open (locked candidates of rows and boxes, box singles); a column
// that only this band still has pins its box to that column, and a box that keeps the digit
// in one column takes that column from the other bands. A row left with one cell places the
// digit there (a hidden single); a cell left with one digit is a naked single. Every cell
// must keep a digit and every band a pattern, or the branch ends. The digits marked for
// another look are reduced two at a time, so that the table lookups of one overlap those
// of the other, and hidden singles leave the other digits in one sweep. The search
// branches on a cell with two digits, else on one with the fewest, among those the one
// with the most open cells in its row and box; each guess works on a copy.
// Built once for each kind of lanes.
#include "solver/fast_count.h"

#include "solver/bits.h"
#include "solver/lanes.h"  // last (see there): the sweeps over all digits on its word lanes

namespace {

constexpr std::uint32_t kBand = (1u << 27) - 1;
constexpr std::uint32_t kRow = 511;
// What a reduction returns on a contradiction instead of the digits it marked.
constexpr std::uint32_t kFailed = ~0u;

using bandWords::boxColumns;
using bandWords::columnsOf;
using bandWords::inAllRows;

// The count's tables (model/tables.h, where a picture shows the band words).
constexpr const BandTables& bandTables = kTables.band;

// The nine cells of box `box` of a band as nine bits.
inline std::uint32_t boxCells(std::uint32_t cells, int box)
{
    const std::uint32_t x = cells >> (3 * box);
    return (x & 7) | (x >> 6 & 0x38) | (x >> 12 & 0x1C0);
}

struct CountState {
    std::uint32_t cells[9][3];   // [digit][band]: where the digit may go, placed ones included
    std::uint32_t open[3];       // cells without a digit yet
    std::uint32_t pending;       // digits changed by a guess or the givens, as `dirty` below
    std::uint32_t twoDigits[3];  // cells with two digits, as the last naked singles left them

    // Takes the cells from the digit's band and marks the digit (bit of `dirty`) when that
    // changed anything.
    void take(int digit, int band, std::uint32_t gone, std::uint32_t& dirty)
    {
        std::uint32_t& w = cells[digit][band];
        dirty |= static_cast<std::uint32_t>((w & gone) != 0) << digit;
        w &= ~gone;
    }

    // Gives the cell its digit: the other digits leave it, the digit leaves its row, and
    // the reduction of the digit takes it from the box and the column.
    void place(int digit, int band, std::uint32_t bit)
    {
        // All nine lose the cell and the digit gets it back: no test of each digit, which
        // the branch predictor would have to learn.
        const std::uint32_t own = cells[digit][band];
        for (int d = 0; d < 9; ++d)
            take(d, band, bit, pending);
        cells[digit][band] = own;
        const int row = lowestIndex(bit) / 9;
        take(digit, band, (kRow << (9 * row)) & ~bit, pending);
        open[band] &= ~bit;
    }

    // The cells of a band of one digit that lie on a row-to-box pattern still open; zero
    // when none is.
    static std::uint32_t onPatterns(std::uint32_t w)
    {
        const std::uint32_t pairs = bandTables.pairsOf[0][w & kRow] | bandTables.pairsOf[1][(w >> 9) & kRow] |
                                    bandTables.pairsOf[2][w >> 18];
        return w & bandTables.patterns[pairs];
    }

    // The cells of rows left with one cell.
    static std::uint32_t rowSingles(std::uint32_t w)
    {
        return static_cast<std::uint32_t>(bandTables.alone[w & kRow]) |
               static_cast<std::uint32_t>(bandTables.alone[(w >> 9) & kRow]) << 9 |
               static_cast<std::uint32_t>(bandTables.alone[w >> 18]) << 18;
    }

    // One round over the three bands of a digit: the patterns, then the columns that a box
    // keeps alone leave the other bands and a column that only one band has pins its box.
    // False on a contradiction; `again` when the columns took cells. Both column steps
    // read the columns after the patterns, so a round that takes nothing leaves a digit
    // that neither step would change.
    static bool round(std::uint32_t& w0, std::uint32_t& w1, std::uint32_t& w2, bool& again)
    {
        w0 = onPatterns(w0);
        w1 = onPatterns(w1);
        w2 = onPatterns(w2);
        if (w0 == 0 || w1 == 0 || w2 == 0)
            return false;
        const std::uint32_t l0 = columnsOf(w0);
        const std::uint32_t l1 = columnsOf(w1);
        const std::uint32_t l2 = columnsOf(w2);
        if ((l0 | l1 | l2) != kRow)
            return false;
        const std::uint32_t t0 =
            bandTables.loneColumn[l1] | bandTables.loneColumn[l2] | bandTables.pinnedOut[l0 & ~(l1 | l2)];
        const std::uint32_t t1 =
            bandTables.loneColumn[l0] | bandTables.loneColumn[l2] | bandTables.pinnedOut[l1 & ~(l0 | l2)];
        const std::uint32_t t2 =
            bandTables.loneColumn[l0] | bandTables.loneColumn[l1] | bandTables.pinnedOut[l2 & ~(l0 | l1)];
        again = again || ((w0 & t0) | (w1 & t1) | (w2 & t2)) != 0;
        w0 &= ~t0;
        w1 &= ~t1;
        w2 &= ~t2;
        return true;
    }

    // Every digit loses the cells s0, s1, s2 of the three bands; gives the digits that lost
    // any. The caller gives the digits whose singles these are their words back.
    std::uint32_t sweep(std::uint32_t s0, std::uint32_t s1, std::uint32_t s2)
    {
        return lanes::WordLanes::takeFromNineDigits(&cells[0][0], s0, s1, s2);
    }

    // Hidden singles s0, s1, s2 placed: their cells are no longer open and every digit
    // loses them; gives the digits that lost any, those whose singles they are included.
    std::uint32_t placeSingles(std::uint32_t s0, std::uint32_t s1, std::uint32_t s2)
    {
        const std::uint32_t marks = sweep(s0, s1, s2);
        open[0] &= ~s0;
        open[1] &= ~s1;
        open[2] &= ~s2;
        return marks;
    }

    // A digit to a fixpoint of its rounds, then its hidden singles. Gives the digits it
    // marked, or kFailed: the marks are returned rather than gathered through a reference,
    // which the compiler would keep in memory since a store into `cells` might reach it.
    std::uint32_t reduce(int digit)
    {
        std::uint32_t* c = cells[digit];
        std::uint32_t w0 = c[0];
        std::uint32_t w1 = c[1];
        std::uint32_t w2 = c[2];
        for (bool again = true; again;) {
            again = false;
            if (!round(w0, w1, w2, again))
                return kFailed;
        }
        // Hidden singles: the others leave the cells. The sweep runs before the digit's own
        // words are stored, which then replace what it did to them: a wide read just after
        // narrow writes to the same place would wait for them.
        const std::uint32_t s0 = rowSingles(w0) & open[0];
        const std::uint32_t s1 = rowSingles(w1) & open[1];
        const std::uint32_t s2 = rowSingles(w2) & open[2];
        std::uint32_t marks = 0;
        if ((s0 | s1 | s2) != 0)
            marks = placeSingles(s0, s1, s2) & ~(1u << digit);
        c[0] = w0;
        c[1] = w1;
        c[2] = w2;
        return marks;
    }

    // Two digits at once, as `reduce`: each round of one waits on its tables while the
    // other's runs. Their hidden singles leave the other digits in one sweep; when both
    // want one cell, each loses it and the next look at them fails.
    std::uint32_t reducePair(int da, int db)
    {
        std::uint32_t* a = cells[da];
        std::uint32_t* b = cells[db];
        std::uint32_t a0 = a[0], a1 = a[1], a2 = a[2];
        std::uint32_t b0 = b[0], b1 = b[1], b2 = b[2];
        for (bool again = true; again;) {
            again = false;
            const bool okA = round(a0, a1, a2, again);
            const bool okB = round(b0, b1, b2, again);
            if (!okA || !okB)
                return kFailed;
        }
        const std::uint32_t sa0 = rowSingles(a0) & open[0];
        const std::uint32_t sa1 = rowSingles(a1) & open[1];
        const std::uint32_t sa2 = rowSingles(a2) & open[2];
        const std::uint32_t sb0 = rowSingles(b0) & open[0];
        const std::uint32_t sb1 = rowSingles(b1) & open[1];
        const std::uint32_t sb2 = rowSingles(b2) & open[2];
        const std::uint32_t s0 = sa0 | sb0;
        const std::uint32_t s1 = sa1 | sb1;
        const std::uint32_t s2 = sa2 | sb2;
        std::uint32_t marks = 0;
        if ((s0 | s1 | s2) != 0) {
            marks = placeSingles(s0, s1, s2) & ~((1u << da) | (1u << db));
            // Each of the two keeps its own cells and loses the other's.
            marks |= static_cast<std::uint32_t>(((a0 & sb0) | (a1 & sb1) | (a2 & sb2)) != 0) << da;
            marks |= static_cast<std::uint32_t>(((b0 & sa0) | (b1 & sa1) | (b2 & sa2)) != 0) << db;
            a0 &= ~sb0;
            a1 &= ~sb1;
            a2 &= ~sb2;
            b0 &= ~sa0;
            b1 &= ~sa1;
            b2 &= ~sa2;
        }
        a[0] = a0;
        a[1] = a1;
        a[2] = a2;
        b[0] = b0;
        b[1] = b1;
        b[2] = b2;
        return marks;
    }

    // Cells left with one digit take it. False on a contradiction: a cell without a digit,
    // or two such cells of one digit in one row.
    bool nakedSingles(std::uint32_t& dirty)
    {
        for (int b = 0; b < 3; ++b) {
            std::uint32_t once = 0;
            std::uint32_t twice = 0;
            std::uint32_t more = 0;
            for (int d = 0; d < 9; ++d) {
                const std::uint32_t x = cells[d][b];
                more |= twice & x;
                twice |= once & x;
                once |= x;
            }
            if (once != kBand)
                return false;
            twoDigits[b] = twice & ~more;
            const std::uint32_t singles = once & ~twice & open[b];
            if (singles == 0)
                continue;
            open[b] &= ~singles;
            for (int d = 0; d < 9; ++d) {
                const std::uint32_t mine = singles & cells[d][b];
                if (mine == 0)
                    continue;
                std::uint32_t keep = 0;
                for (int row = 0; row < 3; ++row) {
                    const std::uint32_t line = kRow << (9 * row);
                    const std::uint32_t here = mine & line;
                    if (severalBits(here))
                        return false;
                    keep |= here != 0 ? here : line;
                }
                take(d, b, ~keep, dirty);
            }
        }
        return true;
    }

    bool everyCellHasADigit() const
    {
        return lanes::WordLanes::everyBandFull(&cells[0][0], kBand);
    }

    bool propagate()
    {
        std::uint32_t dirty = pending;
        pending = 0;
        for (;;) {
            // In passes over the digits rather than lowest first: the next digits then do
            // not wait for what these mark. The marked ones are found by their bits, not by
            // a test of each of the nine, a branch that is hard to foresee; two at a time.
            while (dirty != 0) {
                for (std::uint32_t todo = dirty; todo != 0;) {
                    const int da = lowestIndex(todo);
                    todo &= todo - 1;
                    std::uint32_t marks;
                    if (todo == 0) {
                        dirty &= ~(1u << da);
                        marks = reduce(da);
                    } else {
                        const int db = lowestIndex(todo);
                        todo &= todo - 1;
                        dirty &= ~((1u << da) | (1u << db));
                        marks = reducePair(da, db);
                    }
                    if (marks == kFailed)
                        return false;
                    dirty |= marks;
                }
                // A cell left without a digit ends the branch before the rest of the
                // cascade is worked out; after the last pass the naked singles look.
                if (dirty != 0 && !everyCellHasADigit())
                    return false;
            }
            if (!nakedSingles(dirty))
                return false;
            if (dirty == 0)
                return true;
        }
    }

    // The cell to branch on: among those with the fewest digits, two when there are such,
    // the most crowded. Some cell is open.
    void branchCell(int& band, std::uint32_t& bit) const
    {
        std::uint32_t choice[3];
        bool any = false;
        // The last naked singles of the propagation changed no cell, so their count holds.
        for (int b = 0; b < 3; ++b) {
            choice[b] = twoDigits[b] & open[b];
            any = any || choice[b] != 0;
        }
        if (!any) {
            // The digits of every cell counted bit by bit, four bits a count.
            std::uint32_t count[3][4] = {};
            for (int b = 0; b < 3; ++b) {
                for (int d = 0; d < 9; ++d) {
                    std::uint32_t carry = cells[d][b];
                    for (std::uint32_t& place : count[b]) {
                        const std::uint32_t next = place & carry;
                        place ^= carry;
                        carry = next;
                    }
                }
            }
            for (int n = 3; n <= 9 && !any; ++n) {
                for (int b = 0; b < 3; ++b) {
                    std::uint32_t match = open[b];
                    for (int k = 0; k < 4; ++k)
                        match &= (n >> k & 1) ? count[b][k] : ~count[b][k];
                    choice[b] = match;
                    any = any || match != 0;
                }
            }
        }
        // The crowd of a cell: the open cells of its row and box; the more, the more its
        // digit narrows where the reductions are strongest, within its band. Counted once
        // for each row and box of a band; the first cell of the most crowded is taken.
        int best = -1;
        for (int b = 0; b < 3; ++b) {
            if (choice[b] == 0)
                continue;
            const std::uint32_t o = open[b];
            const int rows[3] = {countBits(o & kRow), countBits((o >> 9) & kRow), countBits(o >> 18)};
            const int boxes[3] = {countBits(boxCells(o, 0)), countBits(boxCells(o, 1)),
                                  countBits(boxCells(o, 2))};
            eachBit(choice[b], [&](int k) {
                const int n = rows[bandTables.rowOf[k]] + boxes[bandTables.boxOf[k]];
                if (n > best) {
                    best = n;
                    band = b;
                    bit = 1u << k;
                }
            });
        }
    }
};

struct Counter {
    std::int32_t limit;
    std::int32_t found;
    Digits* first;

    void search(CountState& s)
    {
        if (!s.propagate())
            return;
        if ((s.open[0] | s.open[1] | s.open[2]) == 0) {
            if (found == 0 && first != nullptr)
                for (int d = 0; d < 9; ++d)
                    for (int b = 0; b < 3; ++b)
                        eachBit(s.cells[d][b],
                                [&](int k) { (*first)[27 * b + k] = static_cast<std::int8_t>(d + 1); });
            ++found;
            return;
        }
        int band = 0;
        std::uint32_t bit = 0;
        s.branchCell(band, bit);
        int digits[9];
        int n = 0;
        for (int d = 0; d < 9; ++d)
            if (s.cells[d][band] & bit)
                digits[n++] = d;
        for (int k = 0; k + 1 < n; ++k) {
            CountState next = s;
            next.place(digits[k], band, bit);
            search(next);
            if (found >= limit)
                return;
        }
        // The last digit needs no copy of its own.
        s.place(digits[n - 1], band, bit);
        search(s);
    }
};

}  // namespace

template <class L> std::int32_t countUpToWith(const DigitSet digits[81], std::int32_t limit, Digits* first)
{
    if (limit <= 0)
        return 0;
    // The givens of each digit as bit boards. The empty cells are gathered in a register
    // first, then each given goes to its digit's board: a board in memory for the empty
    // cells would make each cell wait for the last.
    std::uint32_t given[9][3] = {};
    CountState s;
    std::uint32_t filled[3];
    for (int b = 0; b < 3; ++b) {
        std::uint32_t empty = 0;
        for (int k = 0; k < 27; ++k)
            empty |= static_cast<std::uint32_t>((digits[27 * b + k] & kAllDigits) == 0) << k;
        filled[b] = kBand & ~empty;
        s.open[b] = empty;
        eachBit(filled[b], [&](int k) { given[lowestIndex(digits[27 * b + k])][b] |= 1u << k; });
    }
    // A digit leaves the rows, columns and boxes of its givens and the cells of the other
    // digits' givens. No digit may be given twice in a row, a column or a box.
    bool twice = false;
    for (int d = 0; d < 9; ++d) {
        const std::uint32_t* g = given[d];
        std::uint32_t once = 0;  // columns with a given
        std::uint32_t again = 0;
        std::uint32_t peers[3];  // rows and boxes with a given
        for (int b = 0; b < 3; ++b) {
            const std::uint32_t x = g[b];
            const std::uint32_t r0 = x & kRow;
            const std::uint32_t r1 = x >> 9 & kRow;
            const std::uint32_t r2 = x >> 18;
            const std::uint32_t b0 = bandTables.boxesOf[r0];
            const std::uint32_t b1 = bandTables.boxesOf[r1];
            const std::uint32_t b2 = bandTables.boxesOf[r2];
            twice = twice || severalBits(r0) || severalBits(r1) || severalBits(r2) ||
                    ((b0 & b1) | (b0 & b2) | (b1 & b2)) != 0;
            again |= once & (r0 | r1 | r2);
            again |= (r0 & r1) | (r0 & r2) | (r1 & r2);
            once |= r0 | r1 | r2;
            const std::uint32_t rows = (r0 ? kRow : 0) | (r1 ? kRow << 9 : 0) | (r2 ? kRow << 18 : 0);
            peers[b] = rows | inAllRows(boxColumns(b0 | b1 | b2));
        }
        twice = twice || again != 0;
        const std::uint32_t columns = inAllRows(once);
        for (int b = 0; b < 3; ++b)
            s.cells[d][b] = (kBand & ~(peers[b] | columns | filled[b])) | g[b];
    }
    if (twice)
        return 0;
    s.pending = 511;
    Counter counter{limit, 0, first};
    counter.search(s);
    return counter.found;
}

// The build of this file's kind of lanes.
template std::int32_t countUpToWith<ThisLanes>(const DigitSet[81], std::int32_t, Digits*);
