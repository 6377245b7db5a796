// Solver state: construction, the placement trail and candidate bookkeeping.
#include "solver/solver.h"

#include <cstring>

namespace {

constexpr CellUnits makeCellUnits()
{
    CellUnits t{};
    for (int kind = 0; kind < 3; ++kind)
        for (int u = 0; u < 9; ++u)
            for (int k = 0; k < 9; ++k)
                t.of[kind][unitIndexes.unit[kind][u][k]] = static_cast<std::uint8_t>(u);
    return t;
}

CellUnits withPeers(CellUnits t)
{
    for (int i = 0; i < 81; ++i) {
        int n = 0;
        for (int j = 0; j < 81; ++j) {
            if (j == i)
                continue;
            if (t.of[0][j] == t.of[0][i] || t.of[1][j] == t.of[1][i] || t.of[2][j] == t.of[2][i])
                t.peers[i][n++] = static_cast<std::uint8_t>(j);
        }
    }
    return t;
}

}  // namespace

const CellUnits cellUnits = withPeers(makeCellUnits());

void WorkState::load(const Grid& grid)
{
    for (int i = 0; i < 81; ++i) {
        const Cell& cell = *grid.cells[i];
        cand[i] = cell.candidates_;
        bit[i] = cell.valueBit;
        given[i] = cell.given;
    }
    for (int i = 81; i < kPadded; ++i) {
        cand[i] = 0;
        bit[i] = 0;
    }
    trailSize = 0;
    refreshUnits();
    changes = 0;
    touchAll();
}

namespace {
constexpr std::uint16_t kAllUnits = 511;
}

void WorkState::store(const Grid& grid) const
{
    for (int i = 0; i < 81; ++i) {
        Cell& cell = *grid.cells[i];
        cell.candidates_ = cand[i];
        cell.valueBit = bit[i];
        cell.given = given[i];
    }
}

void WorkState::refreshUnits()
{
    for (auto& kind : units)
        for (DigitSet& u : kind)
            u = 0;
    filled = 0;
    clash = false;
    for (std::uint16_t& u : uneliminated)
        u = kAllUnits;
    for (int i = 0; i < 81; ++i) {
        const DigitSet b = bit[i];
        if (b == 0)
            continue;
        ++filled;
        for (int kind = 0; kind < 3; ++kind) {
            DigitSet& u = units[kind][cellUnits.of[kind][i]];
            clash = clash || (u & b) != 0;
            u = static_cast<DigitSet>(u | b);
        }
    }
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
        const int r = cellUnits.of[kRows][cell];
        const int c = cellUnits.of[kColumns][cell];
        const int x = cellUnits.of[kBoxes][cell];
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
                DigitSet& u = units[kind][cellUnits.of[kind][i]];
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

void WorkState::saveDigits(Digits& saved) const
{
    std::memcpy(saved.bit, bit, sizeof bit);
    std::memcpy(saved.units, units, sizeof units);
    saved.filled = filled;
    saved.clash = clash;
    saved.trailSize = trailSize;
}

void WorkState::restoreDigits(const Digits& saved)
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

void WorkState::recomputeCandidates()
{
    // Same result as resetting every set to 511 and eliminating the placed digits for
    // rows, columns and boxes: an empty cell keeps the digits that none of its units holds.
#ifdef __SSE2__
    // Row by row, its first eight cells side by side; the ninth cell of each row below.
    const __m128i all = _mm_set1_epi16(static_cast<short>(kAllDigits));
    const __m128i zero = _mm_setzero_si128();
    const __m128i columns = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units[kColumns]));
    for (int band = 0; band < 3; ++band) {
        const std::uint8_t* boxOf = cellUnits.of[kBoxes] + band * 27;
        const __m128i boxes = _mm_or_si128(
            columns, _mm_setr_epi16(static_cast<short>(units[kBoxes][boxOf[0]]), static_cast<short>(units[kBoxes][boxOf[1]]),
                                    static_cast<short>(units[kBoxes][boxOf[2]]), static_cast<short>(units[kBoxes][boxOf[3]]),
                                    static_cast<short>(units[kBoxes][boxOf[4]]), static_cast<short>(units[kBoxes][boxOf[5]]),
                                    static_cast<short>(units[kBoxes][boxOf[6]]), static_cast<short>(units[kBoxes][boxOf[7]])));
        for (int r = band * 3; r < band * 3 + 3; ++r) {
            const __m128i taken = _mm_or_si128(boxes, _mm_set1_epi16(static_cast<short>(units[kRows][r])));
            const __m128i empty = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bit + r * 9)), zero);
            const __m128i sets = _mm_or_si128(_mm_andnot_si128(empty, all), _mm_and_si128(empty, _mm_andnot_si128(taken, all)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cand + r * 9), sets);
        }
    }
    for (int i = 8; i < 81; i += 9) {
#else
    for (int i = 0; i < 81; ++i) {
#endif
        if (bit[i] != 0) {
            cand[i] = kAllDigits;
        } else {
            const DigitSet taken = static_cast<DigitSet>(units[kRows][cellUnits.of[kRows][i]] |
                                                         units[kColumns][cellUnits.of[kColumns][i]] |
                                                         units[kBoxes][cellUnits.of[kBoxes][i]]);
            cand[i] = static_cast<DigitSet>(kAllDigits & ~taken);
        }
    }
    for (std::uint16_t& u : uneliminated)
        u = 0;
    touchAll();
}

void WorkState::eliminatePlaced(UnitKind kind)
{
    for (unsigned pending = uneliminated[kind]; pending != 0; pending &= pending - 1) {
        const int u = __builtin_ctz(pending);
        const DigitSet placed = units[kind][u];
        const std::uint8_t* unit = unitIndexes.unit[kind][u];
        // The sets first, without a branch, then the few cells that changed.
        unsigned changed = 0;
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        const __m128i goneAll = _mm_and_si128(_mm_and_si128(gather8(cand, unit), _mm_set1_epi16(static_cast<short>(placed))),
                                              _mm_cmpeq_epi16(gather8(bit, unit), zero));
        changed = static_cast<unsigned>(
            ~_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(goneAll, zero), zero)) & 0xFF);
        const int last = unit[8];
        if (bit[last] == 0 && (cand[last] & placed)) {
            cand[last] = static_cast<DigitSet>(cand[last] & ~placed);
            changed |= 1u << 8;
        }
        for (unsigned m = changed & 0xFF; m != 0; m &= m - 1) {
            const int i = unit[__builtin_ctz(m)];
            cand[i] = static_cast<DigitSet>(cand[i] & ~placed);
        }
#else
        for (int k = 0; k < 9; ++k) {
            const int i = unit[k];
            const DigitSet c = cand[i];
            const DigitSet gone = static_cast<DigitSet>(c & placed & -static_cast<int>(bit[i] == 0));
            cand[i] = static_cast<DigitSet>(c ^ gone);
            changed |= static_cast<unsigned>(gone != 0) << k;
        }
#endif
        for (; changed != 0; changed &= changed - 1)
            touch(unit[__builtin_ctz(changed)]);
    }
    uneliminated[kind] = 0;
}

int WorkState::chooseBranchCell() const
{
    int best = 9;
    int chosen = 0;
    for (int i = 0; i < 81; ++i) {
        if (bit[i] == 0) {
            const int n = setSize(cand[i]);
            if (n < best) {
                best = n;
                chosen = i;
            }
        }
    }
    return chosen;
}

std::int32_t WorkState::isConsistent() const
{
    if (clash || hasDeadCell())
        return -1;
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            const std::uint8_t* unit = unitIndexes.unit[kind][u];
            DigitSet offered = 0;
            std::int32_t empties = 0;
            for (int k = 0; k < 9; ++k) {
                const int i = unit[k];
                empties += bit[i] == 0;
                offered = static_cast<DigitSet>(offered | cand[i]);
            }
            if (setSize(offered) < empties)
                return -1;
        }
    }
    return 0;
}

Solver::Solver(const Grid& source)
    : depth(0), level(1), solvedSweep(1), Nums(0), ansCount(0), firstOfSeveral(true)
{
    // All 162 cells in one block: a Solver is made for every solution count.
    cellStore.reserve(162);
    for (int part = 0; part < 2; ++part) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const std::int16_t d = source.at(r, c).digit();
                if (part == 0 && d != 0)
                    ++Nums;
                // Every digit of the source becomes a given here, so no search can
                // overwrite it.
                cellStore.emplace_back(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), d);
                (part == 0 ? work : solution).cells[r * 9 + c] = &cellStore.back();
            }
        }
    }
    recomputeCandidates();
}

Solver::~Solver() = default;

void Solver::storeState(const Grid& grid)
{
    state.store(grid);
    for (std::uint32_t k = 0; k < state.trailSize; ++k)
        placements.push(grid.cells[state.trail[k]]);
}

bool Solver::place(Cell& cell, std::int16_t digit)
{
    if (digit <= 0)
        return false;
    if (!cell.setValue(digit))
        return false;
    placements.push(&cell);
    return true;
}

bool Solver::placeAt(std::int16_t col, std::int16_t row, std::int16_t digit)
{
    return place(work.at(row, col), digit);
}

void Solver::undoTo(std::uint16_t mark)
{
    while (placements.size() > mark) {
        Cell* cell = placements.top();
        placements.pop();
        cell->clear();
    }
}

void Solver::recomputeCandidates()
{
    onState(work, [](WorkState& s) {
        s.recomputeCandidates();
        return 0;
    });
}

void Solver::eliminatePlaced(const Grid& grid, UnitKind kind)
{
    onState(grid, [&](WorkState& s) {
        s.eliminatePlaced(kind);
        return 0;
    });
}

DigitSet Solver::chooseBranchCell(std::int16_t& col, std::int16_t& row)
{
    state.load(work);
    const int cell = state.chooseBranchCell();
    // Column and row stay as the caller set them when no cell has fewer than nine.
    if (state.bit[cell] == 0 && setSize(state.cand[cell]) < 9) {
        col = static_cast<std::int16_t>(cell % 9);
        row = static_cast<std::int16_t>(cell / 9);
    }
    return work.at(row, col).candidates_;
}
