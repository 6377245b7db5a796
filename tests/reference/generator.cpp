/*
 * Builds a full number grid from shuffled digits, then takes digits away while the puzzle keeps
 * exactly one answer. The constructor shuffles three boxes, lets the solver complete the grid and
 * stores each digit in a mark; dig then empties cells and uses the marks to put needed digits
 * back. Random draws follow a fixed order, so adding or moving one changes the puzzles a seed
 * gives.
 */
#include "tests/reference/generator.h"

#include "tests/reference/random.h"
#include "tests/reference/solver.h"

namespace reference {

const BoxOffset boxOffsets[9] = {
    {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
};

bool DigMark::markRemoved()
{
    // A cell is decided once; a needed or removed one is refused.
    if (state != Open)
        return false;
    state = Removed;
    return true;
}

Generator::Generator()
{
    // These boxes lie on the diagonal and share no row or column, so their shuffles cannot clash.
    fillBox(0);
    fillBox(3);
    fillBox(6);
    // The search uses no random numbers: the three seed boxes decide the whole grid.
    Solver* solver = new Solver(cells);
    solver->solveFirst(cells);
    for (int i = 0; i < 81; ++i)
        marks[i] = new DigMark(cells[i].digit());
    delete solver;
}

Generator::~Generator()
{
    for (int i = 0; i < 81; ++i)
        delete marks[i];
}

void Generator::fillBox(std::int16_t origin)
{
    const std::int16_t* digits = shuffledRange(1, 9, 2000);
    for (int i = 0; i < 9; ++i) {
        Cell& cell = cells.at(origin + boxOffsets[i].row, origin + boxOffsets[i].col);
        cell.clear();
        cell.setValue(digits[i]);
    }
}

bool Generator::pickOpenCell(std::int16_t& col, std::int16_t& row)
{
    std::uint8_t open[81];
    int n = 0;
    for (int i = 0; i < 81; ++i)
        if (marks[i]->isOpen())
            open[n++] = static_cast<std::uint8_t>(i);
    if (n == 0)
        return false;
    const int k = randomBelow(static_cast<std::int16_t>(n));
    col = static_cast<std::int16_t>(open[k] % 9);
    // Index 40 gives row 4, column 4.
    row = static_cast<std::int16_t>(open[k] / 9);
    return true;
}

void Generator::dig(std::int32_t count)
{
    std::int32_t removed = 0;
    // Each pass closes one cell, so the loop ends even if fewer than count digits can go.
    while (removed < count) {
        std::int16_t col = 0;
        std::int16_t row = 0;
        if (!pickOpenCell(col, row))
            break;
        Cell& cell = cells.at(row, col);
        DigMark& mark = *marks[row * 9 + col];
        cell.clear();
        Solver* solver = new Solver(cells);
        solver->countSolutions();
        const std::int32_t answers = solver->ansCount;
        delete solver;
        if (answers == 1) {
            mark.markRemoved();
            ++removed;
        } else {
            // Removing more digits only adds solutions, so a needed digit stays needed.
            cell.setValue(mark.digit());
            mark.markNeeded();
        }
    }
}

std::int32_t reduceNumberInRange(std::int32_t value, bool debugMode)
{
    constexpr std::int32_t kDefault = 45;
    if (value <= 0)
        return kDefault;
    // Outside debug mode 60 becomes 45, while 30 stays.
    if (value >= kDefault && !debugMode)
        return kDefault;
    return value;
}

std::int32_t digCount(std::int32_t valueRead, bool debugMode)
{
    // The draw shifts the count by -2 to 2, so 45 gives 43 to 47.
    return reduceNumberInRange(valueRead, debugMode) + randomBelow(5) - 2;
}

}  // namespace reference
