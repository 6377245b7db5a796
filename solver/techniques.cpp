// The logic techniques. Several are narrower than their textbook namesakes, and which
// puzzles they finish decides the Level, so the rules here are kept exactly.
#include "solver/solver.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The hidden-single tally of tallyUnique. It only ever answers which digits were counted
// exactly once, so two masks hold it: seen once, and seen more than once.
struct UniqueTally {
    DigitSet once;
    DigitSet more;

    void count(std::int16_t set)
    {
        const DigitSet s = static_cast<DigitSet>(set & kAllDigits);
        more = static_cast<DigitSet>(more | (once & s));
        once = static_cast<DigitSet>(once | s);
    }
    // The digit counted exactly once when it is the only such one, else -1.
    std::int16_t answer() const
    {
        const DigitSet exactlyOnce = static_cast<DigitSet>(once & ~more);
        if (exactlyOnce == 0 || (exactlyOnce & (exactlyOnce - 1)) != 0)
            return -1;
        return digitOf(static_cast<std::int16_t>(exactlyOnce));
    }
};
UniqueTally uniqueTally = {0, 0};

inline void removeDigits(DigitSet& set, DigitSet digits)
{
    set = static_cast<DigitSet>(set ^ (set & digits));
}

// The positions (bit k for the unit's k-th cell) of the cells with each number of
// candidates; with them the hidden-single tally over the unit's empty cells.
struct UnitSizes {
    std::uint16_t positions[10];
    // The positions of the cells whose set another cell of the unit has too: a naked subset
    // of size n needs n of them of that size.
    std::uint16_t paired;
    UniqueTally tally;

#ifdef __SSE2__
    // The first eight cells side by side, the ninth on its own; only the positions of the
    // sizes from `from` to `to` are written, the only ones the caller reads.
    void read(const DigitSet* cand, const DigitSet* bit, const std::uint8_t* unit, int from = 0, int to = 9)
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i c = WorkState::gather8(cand, unit);
        const __m128i b = WorkState::gather8(bit, unit);
        const __m128i m3 = _mm_set1_epi16(0x3333);
        __m128i n = _mm_sub_epi16(c, _mm_and_si128(_mm_srli_epi16(c, 1), _mm_set1_epi16(0x5555)));
        n = _mm_add_epi16(_mm_and_si128(n, m3), _mm_and_si128(_mm_srli_epi16(n, 2), m3));
        n = _mm_and_si128(_mm_add_epi16(n, _mm_srli_epi16(n, 4)), _mm_set1_epi16(0x0F0F));
        n = _mm_and_si128(_mm_add_epi16(n, _mm_srli_epi16(n, 8)), _mm_set1_epi16(0x1F));
        const int last = unit[8];
        const int lastSize = setSize(cand[last]);
        for (int size = from; size <= to; ++size) {
            const __m128i is = _mm_cmpeq_epi16(n, _mm_set1_epi16(static_cast<short>(size)));
            positions[size] = static_cast<std::uint16_t>((_mm_movemask_epi8(_mm_packs_epi16(is, zero)) & 0xFF) |
                                                         (static_cast<unsigned>(lastSize == size) << 8));
        }
        // The tally over the empty cells; seen once and seen more combine in any order.
        __m128i once = _mm_and_si128(_mm_and_si128(c, _mm_cmpeq_epi16(b, zero)), _mm_set1_epi16(kAllDigits));
        __m128i more = zero;
        const __m128i o2 = _mm_srli_si128(once, 2);
        more = _mm_or_si128(_mm_or_si128(more, _mm_srli_si128(more, 2)), _mm_and_si128(once, o2));
        once = _mm_or_si128(once, o2);
        const __m128i o4 = _mm_srli_si128(once, 4);
        more = _mm_or_si128(_mm_or_si128(more, _mm_srli_si128(more, 4)), _mm_and_si128(once, o4));
        once = _mm_or_si128(once, o4);
        const __m128i o8 = _mm_srli_si128(once, 8);
        more = _mm_or_si128(_mm_or_si128(more, _mm_srli_si128(more, 8)), _mm_and_si128(once, o8));
        once = _mm_or_si128(once, o8);
        tally.once = static_cast<DigitSet>(_mm_cvtsi128_si32(once));
        tally.more = static_cast<DigitSet>(_mm_cvtsi128_si32(more));
        if (bit[last] == 0)
            tally.count(static_cast<std::int16_t>(cand[last]));
        // Each lane against the seven others, as rotations of the row of eight.
        const __m128i r1 = _mm_or_si128(_mm_srli_si128(c, 2), _mm_slli_si128(c, 14));
        __m128i same = _mm_cmpeq_epi16(c, r1);
        same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(c, 0x39)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(r1, 0x39)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(c, 0x4E)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(r1, 0x4E)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(c, 0x93)));
        same = _mm_or_si128(same, _mm_cmpeq_epi16(c, _mm_shuffle_epi32(r1, 0x93)));
        const __m128i likeLast = _mm_cmpeq_epi16(c, _mm_set1_epi16(static_cast<short>(cand[last])));
        const unsigned lastMatches = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(likeLast, zero)) & 0xFF);
        paired = static_cast<std::uint16_t>(
            ((_mm_movemask_epi8(_mm_packs_epi16(same, zero)) & 0xFF) | lastMatches) |
            (static_cast<unsigned>(lastMatches != 0) << 8));
    }
#else
    void read(const DigitSet* cand, const DigitSet* bit, const std::uint8_t* unit, int = 0, int = 9)
    {
        for (std::uint16_t& p : positions)
            p = 0;
        paired = 0x1FF;
        tally = {0, 0};
        for (int k = 0; k < 9; ++k) {
            const int i = unit[k];
            const int n = setSize(cand[i]);
            positions[n] = static_cast<std::uint16_t>(positions[n] | (1u << k));
            if (bit[i] == 0)
                tally.count(static_cast<std::int16_t>(cand[i]));
        }
    }
#endif
};

}  // namespace

#ifdef __SSE2__
void WorkState::scanSingles(CellMask within, CellMask& single, CellMask& filledWithSet) const
{
    single = {{0, 0}};
    filledWithSet = {{0, 0}};
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    for (int block = 0; block < kPadded / 8; ++block) {
        const int word = (block * 8) / 64;
        const int shift = (block * 8) % 64;
        if (((within.words[word] >> shift) & 0xFF) == 0)
            continue;
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cand + block * 8));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bit + block * 8));
        const __m128i noSet = _mm_cmpeq_epi16(c, zero);
        const __m128i lowCleared = _mm_and_si128(c, _mm_sub_epi16(c, one));
        const __m128i isSingle = _mm_andnot_si128(noSet, _mm_cmpeq_epi16(lowCleared, zero));
        const __m128i either = _mm_or_si128(noSet, _mm_cmpeq_epi16(b, zero));
        single.words[word] |=
            static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_packs_epi16(isSingle, zero)) & 0xFF) << shift;
        filledWithSet.words[word] |=
            static_cast<std::uint64_t>(~_mm_movemask_epi8(_mm_packs_epi16(either, zero)) & 0xFF) << shift;
    }
}
#endif

bool WorkState::hasDeadCell() const
{
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128i dead = zero;
    // The padding cells are empty without candidates too, so the last block stops at 81.
    for (int block = 0; block < 10; ++block) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cand + block * 8));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bit + block * 8));
        dead = _mm_or_si128(dead, _mm_and_si128(_mm_cmpeq_epi16(c, zero), _mm_cmpeq_epi16(b, zero)));
    }
    return _mm_movemask_epi8(dead) != 0 || (bit[80] == 0 && cand[80] == 0);
#else
    for (int i = 0; i < 81; ++i)
        if (bit[i] == 0 && cand[i] == 0)
            return true;
    return false;
#endif
}

std::int16_t WorkState::nakedSingles()
{
    // Placing a cell changes only that cell's digit, so the singles can be found first and
    // placed in grid order, and the filled cells' sets emptied after. After the last call
    // no cell was a single and every filled cell's set was empty: sets only shrink until
    // the next touchAll, so what this call finds lies in touched cells.
    if ((cellsTouched.words[0] | cellsTouched.words[1]) == 0)
        return 0;
    // Placing changes no set and fills the single's cell, so the filled cells with a set
    // after the placements are those before and the singles.
    CellMask single;
    CellMask filledWithSet;
#ifdef __SSE2__
    scanSingles(cellsTouched, single, filledWithSet);
#else
    single = cellsWhere([](DigitSet c, DigitSet) { return c != 0 && (c & (c - 1)) == 0; });
    filledWithSet = cellsWhere([](DigitSet c, DigitSet b) { return b != 0 && c != 0; });
#endif
    std::int16_t count = 0;
    for (int w = 0; w < 2; ++w) {
        for (std::uint64_t m = single.words[w]; m != 0; m &= m - 1) {
            const int i = w * 64 + __builtin_ctzll(m);
            // Peers are not narrowed here, so two cells of a unit may both take the same
            // digit; the searches catch that through isConsistent and isSolved.
            place(i, digitOf(static_cast<std::int16_t>(cand[i])));
            ++count;
        }
    }
    for (int w = 0; w < 2; ++w) {
        for (std::uint64_t m = filledWithSet.words[w] | single.words[w]; m != 0; m &= m - 1) {
            const int i = w * 64 + __builtin_ctzll(m);
            cand[i] = 0;
            touch(i);
        }
    }
    // The cells placed and emptied here are filled with empty sets: no single next time.
    cellsTouched.words[0] = cellsTouched.words[1] = 0;
    return count;
}

// One unit's walk for naked subsets of one size, over the cells of that size (positions).
// Returns whether anything was eliminated.
bool WorkState::subsetRuns(const std::uint8_t* unit, std::int16_t size, unsigned positions)
{
    bool changed = false;
    DigitSet run = 0;
    std::int16_t n = 0;
    while (positions != 0) {
        const int k = __builtin_ctz(positions);
        positions &= positions - 1;
        const DigitSet x = cand[unit[k]];
        if (n >= 1 && x == run) {
            if (n >= size - 1) {
                // At once, mid-walk: the cells read later see their changed sets.
                bool removed = false;
                for (int q = 0; q < 9; ++q) {
                    const int i = unit[q];
                    if (cand[i] != run && bit[i] == 0 && (cand[i] & run)) {
                        removeDigits(cand[i], run);
                        touch(i);
                        removed = true;
                    }
                }
                if (removed) {
                    changed = true;
                    UnitSizes sizes;
                    sizes.read(cand, bit, unit, size, size);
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

void WorkState::nakedSubsets(UnitKind kind, std::int16_t size)
{
    for (int u = 0; u < 9; ++u) {
        const std::uint8_t* unit = unitIndexes.unit[kind][u];
        UnitSizes sizes;
        sizes.read(cand, bit, unit, size, size);
        subsetRuns(unit, size, sizes.positions[size]);
    }
}

int WorkState::findCellWithDigit(UnitKind kind, DigitSet digitBit, std::int16_t unit)
{
    const std::uint8_t* cells = unitIndexes.unit[kind][unit];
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

// The hidden single of one unit, placed; false when the unit yields none.
bool WorkState::hiddenSingleIn(UnitKind kind, std::int16_t u)
{
    const std::uint8_t* unit = unitIndexes.unit[kind][u];
    // The tally over the unit's empty cells, of which only the last answer counts: it is
    // kept here and answers once.
    UniqueTally tally = {0, 0};
    bool anyEmpty = false;
    for (int k = 0; k < 9; ++k) {
        const int i = unit[k];
        if (bit[i] == 0) {
            tally.count(static_cast<std::int16_t>(cand[i]));
            anyEmpty = true;
        }
    }
    if (!anyEmpty)
        return false;
    return placeHiddenSingle(kind, u, tally.answer());
}

// Places the digit that the unit's tally found, if any.
bool WorkState::placeHiddenSingle(UnitKind kind, std::int16_t u, std::int16_t found)
{
    if (found <= 0)
        return false;
    const int cell = findCellWithDigit(kind, static_cast<DigitSet>(1u << (found - 1)), u);
    if (cell < 0)
        return false;
    place(cell, found);
    return true;
}

std::int16_t WorkState::hiddenSingles(UnitKind kind)
{
    std::int16_t count = 0;
    for (std::int16_t u = 0; u < 9; ++u)
        count = static_cast<std::int16_t>(count + hiddenSingleIn(kind, u));
    return count;
}

std::int16_t WorkState::subsetsAndHiddenSingles(UnitKind kind)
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
        const std::uint8_t* unit = unitIndexes.unit[kind][u];
        UnitSizes sizes;
        sizes.read(cand, bit, unit, 2, 5);
        for (std::int16_t size = 2; size <= 5; ++size) {
            if (setSize(sizes.positions[size] & sizes.paired) >= size &&
                subsetRuns(unit, size, sizes.positions[size]))
                sizes.read(cand, bit, unit, 2, 5);
        }
        // The tally of the last reading, which follows the last change.
        count = static_cast<std::int16_t>(count + placeHiddenSingle(kind, u, sizes.tally.answer()));
    }
    return count;
}

void WorkState::boxLine()
{
    claimLines(1);
    claimLines(0);
}

void WorkState::claimLines(std::uint8_t byRows)
{
    const int dir = byRows ? 1 : 0;
    for (std::int16_t line = 0; line < 9; ++line) {
        // A line that did not change since it was last read claims what it claimed then,
        // which has left the box already: sets only shrink until the next touchAll.
        const int lineUnit = byRows ? cellUnits.of[kRows][line * 9] : cellUnits.of[kColumns][line];
        const std::uint16_t lineBit = static_cast<std::uint16_t>(1u << lineUnit);
        if (!(linesTouched[dir] & lineBit))
            continue;
        // Its claims change cells outside it only.
        linesTouched[dir] = static_cast<std::uint16_t>(linesTouched[dir] & ~lineBit);
        // Claiming changes candidates only, so the digits placed in the line stay the same
        // for all three segments.
        const DigitSet free = lineFree(byRows, line, kAllDigits);
        // A claim changes cells of the box outside the line only, so the line's three
        // segments are read once: the rest of the line is the other two.
        DigitSet segments[3];
        for (int s = 0; s < 3; ++s) {
            const std::uint8_t* segment = unitIndexes.segment[dir][line * 3 + s];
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
            const std::uint8_t* boxRest = unitIndexes.boxRest[dir][entry];
            for (int t = 0; t < 6; ++t) {
                const int i = boxRest[t];
                if (cand[i] & claimed) {
                    removeDigits(cand[i], claimed);
                    touch(i);
                }
            }
        }
    }
}

DigitSet WorkState::lineFree(std::uint8_t byRows, std::int16_t line, std::int16_t set) const
{
    const DigitSet placed =
        byRows ? units[kRows][cellUnits.of[kRows][line * 9]] : units[kColumns][cellUnits.of[kColumns][line]];
    return static_cast<DigitSet>(static_cast<DigitSet>(set) & ~placed);
}

// The Solver's own operations run on a working state loaded from the grid they are
// given (always `work`) and stored back, placements included.
std::int16_t Solver::nakedSingles(const Grid& grid)
{
    return onState(grid, [](WorkState& s) { return s.nakedSingles(); });
}

void Solver::nakedSubsets(const Grid& grid, UnitKind kind, std::int16_t size)
{
    onState(grid, [&](WorkState& s) {
        s.nakedSubsets(kind, size);
        return 0;
    });
}

std::int16_t Solver::hiddenSingles(const Grid& grid, UnitKind kind)
{
    return onState(grid, [&](WorkState& s) { return s.hiddenSingles(kind); });
}

std::int16_t Solver::subsetsAndHiddenSingles(const Grid& grid, UnitKind kind)
{
    return onState(grid, [&](WorkState& s) { return s.subsetsAndHiddenSingles(kind); });
}

std::int16_t Solver::tallyUnique(std::uint8_t reset, std::int16_t set)
{
    if (reset)
        uniqueTally = {0, 0};
    uniqueTally.count(set);
    return uniqueTally.answer();
}

bool Solver::findCellWithDigit(UnitKind kind, DigitSet digitBit, std::int16_t unit, std::int16_t& col,
                               std::int16_t& row)
{
    const int cell = onState(work, [&](WorkState& s) { return s.findCellWithDigit(kind, digitBit, unit); });
    if (cell < 0)
        return false;
    col = static_cast<std::int16_t>(cell % 9);
    row = static_cast<std::int16_t>(cell / 9);
    return true;
}

void Solver::boxLine(const Grid& grid)
{
    onState(grid, [](WorkState& s) {
        s.boxLine();
        return 0;
    });
}

void Solver::claimLines(const Grid& grid, std::uint8_t byRows)
{
    onState(grid, [&](WorkState& s) {
        s.claimLines(byRows);
        return 0;
    });
}

DigitSet Solver::lineFree(std::uint8_t byRows, const Grid& grid, std::int16_t line, std::int16_t set)
{
    DigitSet placed = 0;
    for (int i = 0; i < 9; ++i) {
        const Cell& cell = byRows ? grid.at(line, i) : grid.at(i, line);
        placed = static_cast<DigitSet>(placed | cell.valueBit);
    }
    return static_cast<DigitSet>(static_cast<DigitSet>(set) & ~placed);
}
