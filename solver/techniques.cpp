// The candidate sets and the logic techniques. Several are narrower than their textbook
// namesakes, and which puzzles they finish decides the Level, so the rules here are kept
// exactly. Built once for each kind of lanes.
#include "solver/work_state.h"

#include "solver/lanes.h"  // last: see there

namespace {

inline void removeDigits(DigitSet& set, DigitSet digits)
{
    set = static_cast<DigitSet>(set ^ (set & digits));
}

}  // namespace

template <class L> void WorkState::recomputeCandidates()
{
    // Same result as resetting every set to 511 and eliminating the placed digits for
    // rows, columns and boxes: an empty cell keeps the digits that none of its units holds.
    lanes::freeCandidates(cand, bit, units, kTables.unitOf);
    for (std::uint16_t& u : uneliminated)
        u = 0;
    touchAll();
}

template <class L> void WorkState::eliminatePlaced(UnitKind kind)
{
    eachBit(uneliminated[kind], [&](int u) {
        const std::uint8_t* unit = kTables.unit[kind][u];
        eachBit(lanes::takeFromUnit(cand, bit, unit, units[kind][u]), [&](int k) { touch(unit[k]); });
    });
    uneliminated[kind] = 0;
}

template <class L> bool WorkState::hasDeadCell() const
{
    return lanes::anyDeadCell(cand, bit);
}

template <class L> bool WorkState::hasContradiction() const
{
    if (clash || hasDeadCell<L>())
        return true;
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            const std::uint8_t* unit = kTables.unit[kind][u];
            DigitSet offered = 0;
            std::int32_t empties = 0;
            for (int k = 0; k < 9; ++k) {
                const int i = unit[k];
                empties += bit[i] == 0;
                offered = static_cast<DigitSet>(offered | cand[i]);
            }
            if (countBits(offered) < empties)
                return true;
        }
    }
    return false;
}

template <class L, class T> std::int16_t WorkState::nakedSingles(T trace)
{
    // Placing a cell changes only that cell's digit, so the singles can be found first and
    // placed in grid order, and the filled cells' sets emptied after. After the last call
    // no cell was a single and every filled cell's set was empty: sets only shrink until
    // the next touchAll, so what this call finds lies in touched cells.
    if (cellsTouched.empty())
        return 0;
    // Placing changes no set and fills the single's cell, so the filled cells with a set
    // after the placements are those before and the singles.
    CellMask single;
    CellMask filledWithSet;
    lanes::scanSingles(cand, bit, cellsTouched, single, filledWithSet);
    std::int16_t count = 0;
    eachCell(single, [&](int i) {
        // Peers are not narrowed here, so two cells of a unit may both take the same
        // digit; the searches catch that through hasContradiction and isSolved.
        const std::int16_t digit = digitOf(static_cast<std::int16_t>(cand[i]));
        // A cell that a hidden single filled keeps that digit as its set until its set is
        // emptied below, and is placed again here, the same digit: no placement to tell.
        if (bit[i] == 0)
            trace.placed(TraceStep::nakedSingle, i, digit, -1);
        place(i, digit);
        ++count;
    });
    const CellMask emptied = filledWithSet.with(single);
    eachCell(emptied, [&](int i) {
        cand[i] = 0;
        touch(i);
    });
    // The cells placed and emptied here are filled with empty sets: no single next time.
    cellsTouched.setAll(0);
    return count;
}

// One unit's walk for naked subsets of one size, over the cells of that size (positions).
// Returns whether anything was eliminated.
template <class L, class T>
bool WorkState::subsetRuns(const std::uint8_t* unit, std::int16_t size, unsigned positions, std::int16_t unitNumber,
                           T trace)
{
    bool changed = false;
    DigitSet run = 0;
    std::int16_t n = 0;
    while (positions != 0) {
        const int k = lowestIndex(positions);
        positions &= positions - 1;
        const DigitSet x = cand[unit[k]];
        if (n >= 1 && x == run) {
            if (n >= size - 1) {
                // At once, mid-walk: the cells read later see their changed sets.
                bool removed = false;
                for (int q = 0; q < 9; ++q) {
                    const int i = unit[q];
                    if (cand[i] != run && bit[i] == 0 && (cand[i] & run)) {
                        trace.removed(TraceStep::subsetRemoval, i, unitNumber, static_cast<DigitSet>(cand[i] & run), run);
                        removeDigits(cand[i], run);
                        touch(i);
                        removed = true;
                    }
                }
                if (removed) {
                    changed = true;
                    lanes::UnitReading sizes;
                    lanes::readUnit(sizes, cand, bit, unit, size, size);
                    positions = sizes.positions[size] & ~((2u << k) - 1);
                }
            }
            ++n;
        } else {
            run = x;
            n = 1;
        }
    }
    return changed;
}

template <class L> int WorkState::findCellWithDigit(UnitKind kind, DigitSet digitBit, std::int16_t unit)
{
    const std::uint8_t* cells = kTables.unit[kind][unit];
    for (int k = 0; k < 9; ++k) {
        const int i = cells[k];
        if (bit[i] == 0 && (cand[i] & digitBit)) {
            if (cand[i] != digitBit)
                touch(i);
            cand[i] = digitBit;
            return i;
        }
    }
    return -1;
}

// Places the digit that the unit's tally found, if any.
template <class L, class T>
bool WorkState::placeHiddenSingle(UnitKind kind, std::int16_t u, std::int16_t found, T trace)
{
    if (found <= 0)
        return false;
    const int cell = findCellWithDigit<L>(kind, static_cast<DigitSet>(1u << (found - 1)), u);
    if (cell < 0)
        return false;
    trace.placed(TraceStep::hiddenSingle, cell, found, static_cast<std::int16_t>(kind * 9 + u));
    place(cell, found);
    return true;
}

template <class L, class T> std::int16_t WorkState::subsetsAndHiddenSingles(UnitKind kind, T trace)
{
    // Sizes 2 to 5 over all units of the kind, then the hidden singles. The units of one
    // kind share no cell, so taking all sizes and then the hidden single unit by unit gives
    // the same result; a size with fewer than `size` cells of that many candidates cannot
    // eliminate anything, so it is skipped; and a unit in which nothing changed since it
    // was last looked at is skipped whole.
    std::int16_t count = 0;
    for (std::int16_t u = 0; u < 9; ++u) {
        const std::uint16_t unitBit = static_cast<std::uint16_t>(1u << u);
        if (!(touched[kind] & unitBit))
            continue;
        // Any change made here touches the unit again.
        touched[kind] = static_cast<std::uint16_t>(touched[kind] & ~unitBit);
        const std::uint8_t* unit = kTables.unit[kind][u];
        lanes::UnitReading sizes;
        lanes::readUnit(sizes, cand, bit, unit, 2, 5);
        for (std::int16_t size = 2; size <= 5; ++size) {
            if (countBits(sizes.positions[size] & sizes.paired) >= size &&
                subsetRuns<L>(unit, size, sizes.positions[size], static_cast<std::int16_t>(kind * 9 + u), trace))
                lanes::readUnit(sizes, cand, bit, unit, 2, 5);
        }
        // The tally of the last reading, which follows the last change.
        const UniqueTally tally = {sizes.once, sizes.more};
        count = static_cast<std::int16_t>(count + placeHiddenSingle<L>(kind, u, tally.answer(), trace));
    }
    return count;
}

template <class L, class T> void WorkState::boxLine(T trace)
{
    claimLines<L>(1, trace);
    claimLines<L>(0, trace);
}

template <class L, class T> void WorkState::claimLines(std::uint8_t byRows, T trace)
{
    const int dir = byRows ? 1 : 0;
    for (std::int16_t line = 0; line < 9; ++line) {
        // A line that did not change since it was last read claims what it claimed then,
        // which has left the box already: sets only shrink until the next touchAll.
        const int lineUnit = byRows ? kTables.unitOf[kRows][line * 9] : kTables.unitOf[kColumns][line];
        const std::uint16_t lineBit = static_cast<std::uint16_t>(1u << lineUnit);
        if (!(linesTouched[dir] & lineBit))
            continue;
        // Its claims change cells outside it only.
        linesTouched[dir] = static_cast<std::uint16_t>(linesTouched[dir] & ~lineBit);
        // Claiming changes candidates only, so the digits placed in the line stay the same
        // for all three segments.
        const DigitSet free = lineFree<L>(byRows, line, kAllDigits);
        // A claim changes cells of the box outside the line only, so the line's three
        // segments are read once: the rest of the line is the other two.
        DigitSet segments[3];
        for (int s = 0; s < 3; ++s) {
            const std::uint8_t* segment = kTables.segment[dir][line * 3 + s];
            segments[s] = static_cast<DigitSet>(cand[segment[0]] | cand[segment[1]] | cand[segment[2]]);
        }
        for (int s = 0; s < 3; ++s) {
            const int entry = line * 3 + s;
            const DigitSet inSegment = static_cast<DigitSet>(segments[s] & free);
            const DigitSet restOfLine = static_cast<DigitSet>(segments[(s + 1) % 3] | segments[(s + 2) % 3]);
            if (restOfLine == 0)
                continue;
            const DigitSet claimed = static_cast<DigitSet>(inSegment & ~restOfLine);
            if (claimed == 0)
                continue;
            const std::uint8_t* boxRest = kTables.boxRest[dir][entry];
            for (int t = 0; t < 6; ++t) {
                const int i = boxRest[t];
                if (cand[i] & claimed) {
                    trace.removed(TraceStep::boxLineRemoval, i, static_cast<std::int16_t>(dir * 27 + entry),
                                  static_cast<DigitSet>(cand[i] & claimed), claimed);
                    removeDigits(cand[i], claimed);
                    touch(i);
                }
            }
        }
    }
}

template <class L> DigitSet WorkState::lineFree(std::uint8_t byRows, std::int16_t line, std::int16_t set) const
{
    const DigitSet placed =
        byRows ? units[kRows][kTables.unitOf[kRows][line * 9]] : units[kColumns][kTables.unitOf[kColumns][line]];
    return static_cast<DigitSet>(static_cast<DigitSet>(set) & ~placed);
}

// The build of this file's kind of lanes.
template void WorkState::recomputeCandidates<ThisLanes>();
template void WorkState::eliminatePlaced<ThisLanes>(UnitKind);
template bool WorkState::hasDeadCell<ThisLanes>() const;
template bool WorkState::hasContradiction<ThisLanes>() const;
template int WorkState::findCellWithDigit<ThisLanes>(UnitKind, DigitSet, std::int16_t);
template DigitSet WorkState::lineFree<ThisLanes>(std::uint8_t, std::int16_t, std::int16_t) const;

// The listeners' builds.
#define NUMPL_TECHNIQUES_FOR(T)                                                                         \
    template std::int16_t WorkState::nakedSingles<ThisLanes, T>(T);                                     \
    template bool WorkState::subsetRuns<ThisLanes, T>(const std::uint8_t*, std::int16_t, unsigned, std::int16_t, T); \
    template bool WorkState::placeHiddenSingle<ThisLanes, T>(UnitKind, std::int16_t, std::int16_t, T);  \
    template std::int16_t WorkState::subsetsAndHiddenSingles<ThisLanes, T>(UnitKind, T);                \
    template void WorkState::boxLine<ThisLanes, T>(T);                                                  \
    template void WorkState::claimLines<ThisLanes, T>(std::uint8_t, T);
NUMPL_TECHNIQUES_FOR(NoTrace)
NUMPL_TECHNIQUES_FOR(TraceTo)
