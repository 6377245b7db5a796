// The working state of a Solver's job, on flat arrays: candidate sets, digits as bits,
// given flags, the digits placed in every unit kept up to date, what changed since each
// technique last looked, and the placement trail as cell indexes. The techniques, sweeps
// and searches run here. The operations that the lanes shape are built for each kind of
// lanes that the program carries and are named with it: prepare<Sse2Lanes>().
#pragma once

#include <cstdint>

#include "model/cell.h"
#include "model/digits.h"
#include "model/grid.h"
#include "solver/bits.h"
#include "solver/lane_choice.h"
#include "solver/rating_trace.h"

using Level = std::int16_t;

// The arrays of the working state have this many entries, so that whole blocks of eight can
// be read; the seven after the 81 cells stay 0.
constexpr int kPaddedCells = 88;

// The hidden-single tally over the sets of a unit's empty cells. It only ever answers which
// digits were counted exactly once, so two masks hold it: seen once, and seen more than once.
struct UniqueTally {
    DigitSet once;
    DigitSet more;

    NUMPL_HOT_INLINE void count(std::int16_t set)
    {
        const DigitSet s = static_cast<DigitSet>(set & kAllDigits);
        more = static_cast<DigitSet>(more | (once & s));
        once = static_cast<DigitSet>(once | s);
    }
    // The digit counted exactly once when it is the only such one, else -1.
    NUMPL_HOT_INLINE std::int16_t answer() const
    {
        const DigitSet exactlyOnce = static_cast<DigitSet>(once & ~more);
        if (!singleBit(exactlyOnce))
            return -1;
        return digitOf(static_cast<std::int16_t>(exactlyOnce));
    }
};

struct WorkState {
    static constexpr int kTrailSize = 256;  // at most two entries per filled cell

    DigitSet cand[kPaddedCells];
    DigitSet bit[kPaddedCells];  // the digit as one bit, 0 for an empty cell
    std::uint8_t given[81];
    DigitSet units[3][9];  // [kind][unit]: the digits that the unit's cells hold
    // [kind]: the units whose digits changed since their digits were last taken out of
    // the candidate sets (bit u for unit u); the others would remove nothing.
    std::uint16_t uneliminated[3];
    // [kind]: the units in which a digit or a candidate set changed since the naked subsets
    // and hidden singles last looked at them; in the others they would find nothing again.
    std::uint16_t touched[3];
    // [byRows]: the columns (0) and rows (1) in which a digit or a candidate set changed
    // since box-line last read them; their claims would remove nothing again.
    std::uint16_t linesTouched[2];
    // The cells whose digit or candidate set changed since the naked singles last looked:
    // only they can have become singles.
    CellMask cellsTouched;
    // Counts the calls of touch and touchAll, so that a sweep that changed nothing shows.
    std::uint32_t changes;
    std::int32_t filled;  // cells that hold a digit
    bool clash;           // some unit holds a digit twice
    std::uint8_t trail[kTrailSize];
    std::uint32_t trailSize;

    // The state itself (work_state.cpp).

    // The digits (as bits, 0 for an empty cell), each of them a given; an empty trail. The
    // unit digits and the candidate sets follow with prepare.
    void setDigits(const Digits& digits);
    // The unit digits and the candidate sets from the digits: the state a job starts from.
    template <class L> void prepare()
    {
        refreshUnits();
        recomputeCandidates<L>();
    }
    // The unit digits, the count of filled cells and the clash flag from the digits.
    void refreshUnits();
    // The digits of the cells, 1 to 9 or 0 for an empty cell.
    void readDigits(Digits& digits) const;

    bool place(int cell, std::int16_t digit);
    void undoTo(std::uint32_t mark);
    // The digits and what follows from them alone, as they were at a point of the trail.
    struct SavedDigits {
        DigitSet bit[kPaddedCells];
        DigitSet units[3][9];
        std::int32_t filled;
        bool clash;
        std::uint32_t trailSize;
    };
    void saveDigits(SavedDigits& saved) const;
    // Back to the saved digits, as undoTo would give if no cell placed since was filled at
    // the save (given flags stay: only empty cells, never given, are placed).
    void restoreDigits(const SavedDigits& saved);
    template <class L> void recomputeCandidates();
    template <class L> void eliminatePlaced(UnitKind kind);
    int chooseBranchCell() const;                     // cell index
    template <class L> bool hasDeadCell() const;      // an empty cell without candidates
    bool isSolved() const { return filled == 81 && !clash; }
    template <class L> bool hasContradiction() const;

    // Every change of a digit or a candidate set goes through touch or touchAll.
    void touch(int cell)
    {
        const std::uint16_t row = static_cast<std::uint16_t>(1u << kTables.unitOf[kRows][cell]);
        const std::uint16_t col = static_cast<std::uint16_t>(1u << kTables.unitOf[kColumns][cell]);
        touched[kRows] = static_cast<std::uint16_t>(touched[kRows] | row);
        touched[kColumns] = static_cast<std::uint16_t>(touched[kColumns] | col);
        touched[kBoxes] = static_cast<std::uint16_t>(touched[kBoxes] | (1u << kTables.unitOf[kBoxes][cell]));
        linesTouched[1] = static_cast<std::uint16_t>(linesTouched[1] | row);
        linesTouched[0] = static_cast<std::uint16_t>(linesTouched[0] | col);
        cellsTouched.add(cell);
        ++changes;
    }
    void touchAll()
    {
        touched[0] = touched[1] = touched[2] = 511;
        linesTouched[0] = linesTouched[1] = 511;
        cellsTouched.setAll(~CellWord(0));
        ++changes;
    }

    // The candidate sets and the logic techniques (techniques.cpp).

    // Each tells what it does to a listener, T (rating_trace.h); without one, NoTrace.
    template <class L, class T> std::int16_t nakedSingles(T trace);
    template <class L, class T>
    bool subsetRuns(const std::uint8_t* unit, std::int16_t size, unsigned positions, std::int16_t unitNumber, T trace);
    template <class L, class T> bool placeHiddenSingle(UnitKind kind, std::int16_t unit, std::int16_t digit, T trace);
    template <class L, class T> std::int16_t subsetsAndHiddenSingles(UnitKind kind, T trace);
    template <class L> int findCellWithDigit(UnitKind kind, DigitSet bit, std::int16_t unit);  // -1 when none
    template <class L, class T> void boxLine(T trace);
    template <class L, class T> void claimLines(std::uint8_t byRows, T trace);
    template <class L> std::int16_t nakedSingles() { return nakedSingles<L>(NoTrace{}); }
    template <class L> std::int16_t subsetsAndHiddenSingles(UnitKind kind)
    {
        return subsetsAndHiddenSingles<L>(kind, NoTrace{});
    }
    template <class L> void boxLine() { boxLine<L>(NoTrace{}); }
    template <class L> void claimLines(std::uint8_t byRows) { claimLines<L>(byRows, NoTrace{}); }
    template <class L> DigitSet lineFree(std::uint8_t byRows, std::int16_t line, std::int16_t set) const;

    // The logic sweeps (rating.cpp).

    template <class L, class T> std::int16_t logicSweep(bool stopAtContradiction, bool& contradicted, T trace);
    // A logic pass; writes level and solvedSweep as the rating needs them. With
    // stopAtContradiction it gives up as soon as a unit holds a digit twice or an empty
    // cell has no candidate: for a caller that then throws the grid away and has a Level
    // of 3 or more, the pass fails all the same and writes nothing.
    template <class L, class T>
    bool runLogic(Level& level, std::int16_t& solvedSweep, bool stopAtContradiction, T trace);
    template <class L> bool runLogic(Level& level, std::int16_t& solvedSweep, bool stopAtContradiction = false)
    {
        return runLogic<L>(level, solvedSweep, stopAtContradiction, NoTrace{});
    }
};
