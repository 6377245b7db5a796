#include "generator/generator.h"

#include <cstring>

#include "solver/fast_count.h"
#include "solver/solver.h"

Generator::Generator(RandomSource& source) : random(source)
{
    fillBox(0);
    fillBox(3);
    fillBox(6);
    // The search uses no random numbers: the three seed boxes decide the whole grid.
    Solver solver(cells);
    solver.solveFirst(cells);
}

void Generator::fillBox(std::int16_t origin)
{
    const std::int16_t* digits = shuffledRange(random, 1, 9, 2000);
    for (int i = 0; i < 9; ++i) {
        Cell& cell = cells.at(origin + kTables.boxOffsets[i].row, origin + kTables.boxOffsets[i].col);
        cell.clear();
        cell.setValue(digits[i]);
    }
}

Digits completeGrid(RandomSource& random)
{
    const Generator generator(random);
    return generator.cells.digits();
}

void digOrbits(RandomSource& random, Digits& digits, std::int32_t count, const Orbits& orbits)
{
    // Only the count is read, so the counting search runs on the digits alone, without a
    // Solver's cells and candidate sets.
    DigitSet bits[81];
    digits.bitsInto(bits);
    // An orbit is tried once, so the digits of one that stays are still these.
    DigitSet start[81];
    std::memcpy(start, bits, sizeof start);
    bool tried[81];
    for (int o = 0; o < orbits.count; ++o)
        tried[o] = digits[orbits.cells[o][0]] == 0;
    std::int32_t removed = 0;
    while (removed < count) {
        std::uint8_t open[81];
        int n = 0;
        for (int o = 0; o < orbits.count; ++o)
            if (!tried[o])
                open[n++] = static_cast<std::uint8_t>(o);
        if (n == 0)
            break;
        const int o = open[randomBelow(random, static_cast<std::int16_t>(n))];
        tried[o] = true;
        orbits.clear(o, bits);
        if (countUpTo(bits, 2, nullptr) == 1) {
            orbits.clear(o, digits);
            removed += orbits.size[o];
        } else {
            // Removing more digits only adds solutions, so a needed orbit stays needed.
            orbits.fill(o, bits, start);
        }
    }
}

void newPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Grid& puzzle)
{
    newSymmetricPuzzle(random, reduceNumber, debugMode, Symmetry::None, puzzle);
}

void newSymmetricPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Symmetry symmetry,
                        Grid& puzzle)
{
    // The complete grid draws its random numbers before the count of cells does.
    Digits digits = completeGrid(random);
    digOrbits(random, digits, digCount(random, reduceNumber, debugMode), Orbits(symmetry));
    puzzle.setGivens(digits);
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
