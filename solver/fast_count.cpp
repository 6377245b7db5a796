// The counting search: candidates as bit masks, naked and hidden singles after every
// placement, a unit that cannot hold all its digits ends a branch, the cell with the
// fewest candidates is branched on, and each branch works on a copy of the state.
#include "solver/fast_count.h"

#include "model/grid.h"
#include "solver/work_state.h"

namespace {

// The 27 units as one list, rows first, then columns, then boxes: unit bit kind * 9 + u.
struct CountTables {
    std::uint8_t unit[27][9];
    std::uint32_t unitsOf[81];          // the bits of a cell's three units
    std::uint32_t segmentUnits[2][27];  // the bits of a segment's line and box
};

CountTables makeCountTables()
{
    CountTables t{};
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            for (int k = 0; k < 9; ++k) {
                const int i = unitIndexes.unit[kind][u][k];
                t.unit[kind * 9 + u][k] = static_cast<std::uint8_t>(i);
                t.unitsOf[i] |= 1u << (kind * 9 + u);
            }
        }
    }
    for (int dir = 0; dir < 2; ++dir) {
        for (int entry = 0; entry < 27; ++entry) {
            const std::uint8_t* cells = unitIndexes.segment[dir][entry];
            t.segmentUnits[dir][entry] = t.unitsOf[cells[0]] & t.unitsOf[cells[1]] & t.unitsOf[cells[2]];
        }
    }
    return t;
}

// unitIndexes is a constant, so it is ready before this is made.
const CountTables countTables = makeCountTables();

constexpr std::uint32_t kAllUnits = (1u << 27) - 1;

struct CountState {
    DigitSet cand[81];  // candidates of an empty cell, 0 for a filled one
    std::int8_t digit[81];
    std::int32_t empties;
    std::int8_t unitEmpties[3][9];  // [kind][unit]: empty cells
    DigitSet placed[27];            // the digits each unit holds
    // Units whose cells changed since the hidden singles, and since the locked candidates,
    // last looked at them; in the others they would find nothing new.
    std::uint32_t singlesDirty;
    std::uint32_t lockedDirty;

    void changed(std::uint32_t units)
    {
        singlesDirty |= units;
        lockedDirty |= units;
    }
};

inline bool isSingle(DigitSet set)
{
    return (set & (set - 1)) == 0;
}

inline int lowDigit(DigitSet set)
{
    return __builtin_ctz(set) + 1;
}

struct Counter {
    std::int32_t limit;
    std::int32_t found;
    std::int8_t* first;

    // Places the digit and follows every naked single it leads to. False on a
    // contradiction.
    static bool assign(CountState& s, int cell, int digit)
    {
        std::uint8_t queue[81];
        std::int8_t queued[81];
        int head = 0;
        int tail = 0;
        queue[tail] = static_cast<std::uint8_t>(cell);
        queued[tail++] = static_cast<std::int8_t>(digit);
        while (head < tail) {
            const int i = queue[head];
            const int d = queued[head++];
            const DigitSet b = static_cast<DigitSet>(1u << (d - 1));
            if (s.digit[i] != 0) {
                if (s.digit[i] != d)
                    return false;
                continue;
            }
            if (!(s.cand[i] & b))
                return false;
            s.digit[i] = static_cast<std::int8_t>(d);
            s.cand[i] = 0;
            --s.empties;
            for (int kind = 0; kind < 3; ++kind) {
                const int u = cellUnits.of[kind][i];
                --s.unitEmpties[kind][u];
                s.placed[kind * 9 + u] = static_cast<DigitSet>(s.placed[kind * 9 + u] | b);
            }
            s.changed(countTables.unitsOf[i]);
            const std::uint8_t* peers = cellUnits.peers[i];
            for (int k = 0; k < 20; ++k) {
                const int p = peers[k];
                if (!(s.cand[p] & b))
                    continue;
                const DigitSet left = static_cast<DigitSet>(s.cand[p] & ~b);
                if (left == 0)
                    return false;
                s.cand[p] = left;
                s.changed(countTables.unitsOf[p]);
                if (isSingle(left)) {
                    queue[tail] = static_cast<std::uint8_t>(p);
                    queued[tail++] = static_cast<std::int8_t>(lowDigit(left));
                }
            }
        }
        return true;
    }

    // Hidden singles over the changed units until none is left. False on a contradiction.
    static bool hiddenSingles(CountState& s)
    {
        while (s.singlesDirty != 0 && s.empties > 0) {
            const int u = __builtin_ctz(s.singlesDirty);
            s.singlesDirty &= s.singlesDirty - 1;
            const std::uint8_t* unit = countTables.unit[u];
            DigitSet once = 0;
            DigitSet more = 0;
            for (int k = 0; k < 9; ++k) {
                const DigitSet c = s.cand[unit[k]];
                more = static_cast<DigitSet>(more | (once & c));
                once = static_cast<DigitSet>(once | c);
            }
            if ((once | s.placed[u]) != kAllDigits)
                return false;
            DigitSet single = static_cast<DigitSet>(once & ~more & ~s.placed[u]);
            while (single != 0) {
                const DigitSet b = static_cast<DigitSet>(single & -single);
                single = static_cast<DigitSet>(single ^ b);
                int cell = -1;
                for (int k = 0; k < 9; ++k) {
                    if (s.cand[unit[k]] & b) {
                        cell = unit[k];
                        break;
                    }
                }
                if (cell < 0) {
                    // Placed meanwhile by a single that this pass led to, or left without
                    // a place.
                    if (!(s.placed[u] & b))
                        return false;
                    continue;
                }
                if (!assign(s, cell, lowDigit(b)))
                    return false;
            }
        }
        return true;
    }

    // Removes digits from a cell, following a single it leaves. False on a contradiction.
    static bool remove(CountState& s, int cell, DigitSet digits)
    {
        if (!(s.cand[cell] & digits))
            return true;
        const DigitSet left = static_cast<DigitSet>(s.cand[cell] & ~digits);
        if (left == 0)
            return false;
        s.cand[cell] = left;
        s.changed(countTables.unitsOf[cell]);
        return !isSingle(left) || assign(s, cell, lowDigit(left));
    }

    // Locked candidates: a digit that within a box lies in one line only leaves the rest
    // of that line, and one that within a line lies in one box only leaves the rest of
    // that box. Sets `changed` when a digit went; false on a contradiction.
    static bool lockedCandidates(CountState& s, bool& changed)
    {
        // A segment whose line and box did not change since it was last looked at would
        // give the same answer, which removed nothing.
        const std::uint32_t before = s.lockedDirty;
        s.lockedDirty = 0;
        for (int dir = 0; dir < 2; ++dir) {
            for (int line = 0; line < 9; ++line) {
                // Read again after every change: a digit placed meanwhile has left every
                // set of its units.
                DigitSet seg[3];
                bool stale = true;
                for (int k = 0; k < 3; ++k) {
                    if (!((before | s.lockedDirty) & countTables.segmentUnits[dir][line * 3 + k]))
                        continue;
                    if (stale) {
                        for (int m = 0; m < 3; ++m) {
                            const std::uint8_t* cells = unitIndexes.segment[dir][line * 3 + m];
                            seg[m] =
                                static_cast<DigitSet>(s.cand[cells[0]] | s.cand[cells[1]] | s.cand[cells[2]]);
                        }
                        stale = false;
                    }
                    const int entry = line * 3 + k;
                    const DigitSet restOfLine = static_cast<DigitSet>(seg[(k + 1) % 3] | seg[(k + 2) % 3]);
                    const std::uint8_t* boxRest = unitIndexes.boxRest[dir][entry];
                    const std::uint8_t* lineRest = unitIndexes.lineRest[dir][entry];
                    DigitSet restOfBox = 0;
                    for (int t = 0; t < 6; ++t)
                        restOfBox = static_cast<DigitSet>(restOfBox | s.cand[boxRest[t]]);
                    const DigitSet lineOnly = static_cast<DigitSet>(seg[k] & ~restOfLine);
                    const DigitSet boxOnly = static_cast<DigitSet>(seg[k] & ~restOfBox);
                    if (lineOnly & restOfBox) {
                        changed = true;
                        stale = true;
                        for (int t = 0; t < 6; ++t)
                            if (!remove(s, boxRest[t], lineOnly))
                                return false;
                    } else if (boxOnly & restOfLine) {  // else: the sets may have changed
                        changed = true;
                        stale = true;
                        for (int t = 0; t < 6; ++t)
                            if (!remove(s, lineRest[t], boxOnly))
                                return false;
                    }
                }
            }
        }
        return true;
    }

    static bool propagate(CountState& s)
    {
        for (;;) {
            if (!hiddenSingles(s))
                return false;
            if (s.empties == 0)
                return true;
            bool changed = false;
            if (!lockedCandidates(s, changed))
                return false;
            if (!changed)
                return true;
        }
    }

    void search(CountState& s)
    {
        if (!propagate(s))
            return;
        if (s.empties == 0) {
            if (found == 0 && first != nullptr)
                for (int i = 0; i < 81; ++i)
                    first[i] = s.digit[i];
            ++found;
            return;
        }
        // The cell with the fewest candidates, among those the one whose units have the
        // most empty cells: its digit narrows the most others.
        int best = -1;
        int bestSize = 10;
        int bestCrowd = -1;
        for (int i = 0; i < 81; ++i) {
            if (s.digit[i] != 0)
                continue;
            const int n = setSize(s.cand[i]);
            if (n > bestSize)
                continue;
            const int crowd = s.unitEmpties[kRows][cellUnits.of[kRows][i]] +
                              s.unitEmpties[kColumns][cellUnits.of[kColumns][i]] +
                              s.unitEmpties[kBoxes][cellUnits.of[kBoxes][i]];
            if (n < bestSize || crowd > bestCrowd) {
                best = i;
                bestSize = n;
                bestCrowd = crowd;
            }
        }
        DigitSet choices = s.cand[best];
        while (choices != 0 && found < limit) {
            const DigitSet b = static_cast<DigitSet>(choices & -choices);
            choices = static_cast<DigitSet>(choices ^ b);
            if (choices == 0) {
                // The last choice needs no copy of its own.
                if (assign(s, best, lowDigit(b)))
                    search(s);
                return;
            }
            CountState next = s;
            if (assign(next, best, lowDigit(b)))
                search(next);
        }
    }
};

}  // namespace

std::int32_t countUpTo(const DigitSet digits[81], std::int32_t limit, std::int8_t first[81])
{
    CountState s;
    DigitSet used[3][9] = {};
    s.empties = 0;
    s.singlesDirty = kAllUnits;
    s.lockedDirty = kAllUnits;
    for (auto& kind : s.unitEmpties)
        for (std::int8_t& n : kind)
            n = 9;
    for (int i = 0; i < 81; ++i) {
        const DigitSet b = digits[i];
        s.digit[i] = 0;
        s.cand[i] = 0;
        if (b == 0) {
            ++s.empties;
            continue;
        }
        DigitSet& row = used[0][cellUnits.of[0][i]];
        DigitSet& col = used[1][cellUnits.of[1][i]];
        DigitSet& box = used[2][cellUnits.of[2][i]];
        if ((row | col | box) & b)
            return 0;  // a digit twice in a unit
        row = static_cast<DigitSet>(row | b);
        col = static_cast<DigitSet>(col | b);
        box = static_cast<DigitSet>(box | b);
        s.digit[i] = static_cast<std::int8_t>(lowDigit(b));
        for (int kind = 0; kind < 3; ++kind)
            --s.unitEmpties[kind][cellUnits.of[kind][i]];
    }
    for (int kind = 0; kind < 3; ++kind)
        for (int u = 0; u < 9; ++u)
            s.placed[kind * 9 + u] = used[kind][u];
    Counter counter{limit, 0, first};
    // Naked singles of the start go through assign like every later placement.
    std::uint8_t singles[81];
    int nSingles = 0;
    for (int i = 0; i < 81; ++i) {
        if (s.digit[i] != 0)
            continue;
        s.cand[i] =
            static_cast<DigitSet>(kAllDigits & ~(used[0][cellUnits.of[0][i]] | used[1][cellUnits.of[1][i]] |
                                                 used[2][cellUnits.of[2][i]]));
        if (s.cand[i] == 0)
            return 0;
        if (isSingle(s.cand[i]))
            singles[nSingles++] = static_cast<std::uint8_t>(i);
    }
    for (int k = 0; k < nSingles; ++k) {
        const int i = singles[k];
        if (s.digit[i] == 0 && !Counter::assign(s, i, lowDigit(s.cand[i])))
            return 0;
        if (s.digit[i] == 0)
            return 0;
    }
    counter.search(s);
    return counter.found;
}
