// The working state: its digits and the unit digits that follow from them, placing and
// undoing digits, and the candidate bookkeeping that the techniques and searches build on.
#include "solver/work_state.h"

#include <cstring>

namespace {

constexpr std::uint16_t kAllUnits = 511;

}  // namespace

void WorkState::setDigits(const Digits& digits)
{
    // Loops of their own: a store of a given flag might change the digits as far as the
    // compiler knows, and in one loop each would be read again after it.
    digits.bitsInto(bit);
    for (int i = 0; i < 81; ++i)
        given[i] = digits[i] != 0;
    const std::int32_t count = digits.count();
    for (int i = 81; i < kPaddedCells; ++i) {
        cand[i] = 0;
        bit[i] = 0;
    }
    filled = count;
    trailSize = 0;
    changes = 0;
}

void WorkState::refreshUnits()
{
    // Unit by unit, without a branch: an empty cell adds nothing.
    DigitSet twice = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            const std::uint8_t* unit = kTables.unit[kind][u];
            DigitSet seen = 0;
            for (int k = 0; k < 9; ++k) {
                const DigitSet b = bit[unit[k]];
                twice = static_cast<DigitSet>(twice | (seen & b));
                seen = static_cast<DigitSet>(seen | b);
            }
            units[kind][u] = seen;
        }
    }
    std::int32_t count = 0;
    for (int i = 0; i < 81; ++i)
        count += bit[i] != 0;
    filled = count;
    clash = twice != 0;
    for (std::uint16_t& u : uneliminated)
        u = kAllUnits;
}

void WorkState::readDigits(Digits& digits) const
{
    for (int i = 0; i < 81; ++i)
        digits[i] = lowestDigit(bit[i]);
}

bool WorkState::place(int cell, std::int16_t digit)
{
    // Cell::setValue refuses given cells and numbers outside 0 to 9.
    if (digit <= 0 || digit > 9 || given[cell])
        return false;
    const DigitSet b = static_cast<DigitSet>(1u << (digit - 1));
    const DigitSet old = bit[cell];
    bit[cell] = b;
    touch(cell);
    if (old == 0) {
        ++filled;
        const int r = kTables.unitOf[kRows][cell];
        const int c = kTables.unitOf[kColumns][cell];
        const int x = kTables.unitOf[kBoxes][cell];
        uneliminated[kRows] = static_cast<std::uint16_t>(uneliminated[kRows] | (1u << r));
        uneliminated[kColumns] = static_cast<std::uint16_t>(uneliminated[kColumns] | (1u << c));
        uneliminated[kBoxes] = static_cast<std::uint16_t>(uneliminated[kBoxes] | (1u << x));
        DigitSet& row = units[kRows][r];
        DigitSet& col = units[kColumns][c];
        DigitSet& box = units[kBoxes][x];
        clash = clash || ((row | col | box) & b) != 0;
        row = static_cast<DigitSet>(row | b);
        col = static_cast<DigitSet>(col | b);
        box = static_cast<DigitSet>(box | b);
    } else if (old != b) {
        refreshUnits();
    }
    trail[trailSize++] = static_cast<std::uint8_t>(cell);
    return true;
}

void WorkState::undoTo(std::uint32_t mark)
{
    if (trailSize <= mark)
        return;
    // Without a clash every unit holds each of its digits once, so taking a digit out of
    // its units gives what counting them afresh would.
    const bool clashFree = !clash;
    while (trailSize > mark) {
        const int i = trail[--trailSize];
        const DigitSet b = bit[i];
        if (clashFree && b != 0) {
            --filled;
            for (int kind = 0; kind < 3; ++kind) {
                DigitSet& u = units[kind][kTables.unitOf[kind][i]];
                u = static_cast<DigitSet>(u & ~b);
            }
        }
        bit[i] = 0;
        cand[i] = kAllDigits;
        given[i] = 0;
    }
    if (clashFree) {
        for (std::uint16_t& u : uneliminated)
            u = kAllUnits;
    } else {
        refreshUnits();
    }
    touchAll();
}

void WorkState::saveDigits(SavedDigits& saved) const
{
    std::memcpy(saved.bit, bit, sizeof bit);
    std::memcpy(saved.units, units, sizeof units);
    saved.filled = filled;
    saved.clash = clash;
    saved.trailSize = trailSize;
}

void WorkState::restoreDigits(const SavedDigits& saved)
{
    std::memcpy(bit, saved.bit, sizeof bit);
    std::memcpy(units, saved.units, sizeof units);
    filled = saved.filled;
    clash = saved.clash;
    trailSize = saved.trailSize;
    for (std::uint16_t& u : uneliminated)
        u = kAllUnits;
    touchAll();
}

int WorkState::chooseBranchCell() const
{
    int best = 9;
    int chosen = 0;
    for (int i = 0; i < 81; ++i) {
        if (bit[i] == 0) {
            const int n = countBits(cand[i]);
            // Strictly fewer, so the first of equals wins: counts 4, 2, 2 choose the second cell.
            // With no empty cell, or nine candidates in each, the result is 0.
            if (n < best) {
                best = n;
                chosen = i;
            }
        }
    }
    return chosen;
}
