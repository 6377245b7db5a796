#include "generator/generator.h"

#include "solver/fast_count.h"
#include "solver/solver.h"

const BoxOffset boxOffsets[9] = {
    {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
};

bool DigMark::markRemoved()
{
    if (state != Open)
        return false;
    state = Removed;
    return true;
}

Generator::Generator(RandomSource& source) : random(source)
{
    fillBox(0);
    fillBox(3);
    fillBox(6);
    // The search uses no random numbers: the three seed boxes decide the whole grid.
    Solver solver(cells);
    solver.solveFirst(cells);
    for (int i = 0; i < 81; ++i)
        marks[i] = DigMark(cells[i].digit());
}

void Generator::fillBox(std::int16_t origin)
{
    const std::int16_t* digits = shuffledRange(random, 1, 9, 2000);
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
        if (marks[i].isOpen())
            open[n++] = static_cast<std::uint8_t>(i);
    if (n == 0)
        return false;
    const int k = randomBelow(random, static_cast<std::int16_t>(n));
    col = static_cast<std::int16_t>(open[k] % 9);
    row = static_cast<std::int16_t>(open[k] / 9);
    return true;
}

void Generator::dig(std::int32_t count)
{
    std::int32_t removed = 0;
    while (removed < count) {
        std::int16_t col = 0;
        std::int16_t row = 0;
        if (!pickOpenCell(col, row))
            break;
        Cell& cell = cells.at(row, col);
        DigMark& mark = marks[row * 9 + col];
        cell.clear();
        // Only the count is read, so the counting search runs on the digits alone, without
        // a Solver's cells and candidate sets.
        DigitSet digits[81];
        for (int i = 0; i < 81; ++i)
            digits[i] = cells[i].valueBit;
        const std::int32_t answers = countUpTo(digits, 2, nullptr);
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

void newPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Grid& puzzle)
{
    // The complete grid draws its random numbers before the count of cells does.
    Generator generator(random);
    generator.dig(digCount(random, reduceNumber, debugMode));
    for (int i = 0; i < 81; ++i)
        puzzle[i].setGiven(generator.cells[i].digit());
}

std::int32_t reduceNumberInRange(std::int32_t value, bool debugMode)
{
    constexpr std::int32_t kDefault = 45;
    if (value <= 0)
        return kDefault;
    if (value >= kDefault && !debugMode)
        return kDefault;
    return value;
}

std::int32_t digCount(RandomSource& random, std::int32_t valueRead, bool debugMode)
{
    // Debug mode lets any ReduceNumber through, and one near the top of int32 must not wrap
    // below zero with the draw. No grid loses more than 81 digits, so a count past 81 digs
    // exactly as 81 does.
    const std::int32_t wanted = reduceNumberInRange(valueRead, debugMode);
    return (wanted < 81 ? wanted : 81) + randomBelow(random, 5) - 2;
}
