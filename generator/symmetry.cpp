#include "generator/symmetry.h"

#include "generator/generator.h"
#include "generator/random.h"
#include "solver/fast_count.h"

const char* const kSymmetryNames[] = {"none", "rotate180", "rotate90", "mirror", "flip", "diagonal", nullptr};

int symmetricCell(Symmetry symmetry, int cell)
{
    const int r = cell / 9;
    const int c = cell % 9;
    switch (symmetry) {
    case Symmetry::None:
        return cell;
    case Symmetry::Rotate180:
        return 80 - cell;
    case Symmetry::Rotate90:
        return c * 9 + (8 - r);
    case Symmetry::Mirror:
        return r * 9 + (8 - c);
    case Symmetry::Flip:
        return (8 - r) * 9 + c;
    case Symmetry::Diagonal:
        return c * 9 + r;
    }
    return cell;
}

Orbits::Orbits(Symmetry symmetry) : count(0)
{
    bool placed[81] = {};
    for (int cell = 0; cell < 81; ++cell) {
        if (placed[cell])
            continue;
        int n = 0;
        for (int image = cell; !placed[image]; image = symmetricCell(symmetry, image)) {
            placed[image] = true;
            cells[count][n++] = static_cast<std::int8_t>(image);
        }
        size[count++] = static_cast<std::int8_t>(n);
    }
}

void digOrbits(RandomSource& random, std::int8_t digits[81], std::int32_t count, const Orbits& orbits)
{
    DigitSet bits[81];
    for (int i = 0; i < 81; ++i)
        bits[i] = digitBit(digits[i]);
    DigState state[81];
    for (int o = 0; o < orbits.count; ++o)
        state[o] = digits[orbits.cells[o][0]] != 0 ? Open : Removed;
    std::int32_t removed = 0;
    while (removed < count) {
        std::uint8_t open[81];
        int n = 0;
        for (int o = 0; o < orbits.count; ++o)
            if (state[o] == Open)
                open[n++] = static_cast<std::uint8_t>(o);
        if (n == 0)
            break;
        const int o = open[randomBelow(random, static_cast<std::int16_t>(n))];
        for (int k = 0; k < orbits.size[o]; ++k)
            bits[orbits.cells[o][k]] = 0;
        if (countUpTo(bits, 2, nullptr) == 1) {
            state[o] = Removed;
            for (int k = 0; k < orbits.size[o]; ++k)
                digits[orbits.cells[o][k]] = 0;
            removed += orbits.size[o];
        } else {
            state[o] = Needed;
            for (int k = 0; k < orbits.size[o]; ++k)
                bits[orbits.cells[o][k]] = digitBit(digits[orbits.cells[o][k]]);
        }
    }
}

void newSymmetricPuzzle(RandomSource& random, std::int32_t reduceNumber, bool debugMode, Symmetry symmetry,
                        Grid& puzzle)
{
    if (symmetry == Symmetry::None) {
        newPuzzle(random, reduceNumber, debugMode, puzzle);
        return;
    }
    // The complete grid draws its random numbers before the count of cells does.
    std::int8_t digits[81];
    {
        Generator generator(random);
        for (int i = 0; i < 81; ++i)
            digits[i] = static_cast<std::int8_t>(generator.cells[i].digit());
    }
    digOrbits(random, digits, digCount(random, reduceNumber, debugMode), Orbits(symmetry));
    for (int i = 0; i < 81; ++i)
        puzzle[i].setGiven(digits[i]);
}
