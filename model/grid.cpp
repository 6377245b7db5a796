#include "model/grid.h"

namespace {

constexpr const char kRowsTable[] =
    "000102030405060708101112131415161718202122232425262728303132333435363738404142434445464748"
    "505152535455565758606162636465666768707172737475767778808182838485868788";
constexpr const char kColumnsTable[] =
    "001020304050607080011121314151617181021222324252627282031323334353637383041424344454647484"
    "051525354555657585061626364656667686071727374757677787081828384858687888";
constexpr const char kBoxesTable[] =
    "000102101112202122303132404142505152606162707172808182030405131415232425333435434445535455"
    "636465737475838485060708161718262728363738464748565758666768767778868788";

}  // namespace

constexpr const char* const segmentTable[27] = {
    "000102", "030405", "060708", "101112", "131415", "161718", "202122", "232425", "262728",
    "303132", "333435", "363738", "404142", "434445", "464748", "505152", "535455", "565758",
    "606162", "636465", "666768", "707172", "737475", "767778", "808182", "838485", "868788",
};
constexpr const char* const lineRestTable[27] = {
    "030405060708", "000102060708", "000102030405", "131415161718", "101112161718", "101112131415",
    "232425262728", "202122262728", "202122232425", "333435363738", "303132363738", "303132333435",
    "434445464748", "404142464748", "404142434445", "535455565758", "505152565758", "505152535455",
    "636465666768", "606162666768", "606162636465", "737475767778", "707172767778", "707172737475",
    "838485868788", "808182868788", "808182838485",
};
constexpr const char* const boxRestTable[27] = {
    "101112202122", "131415232425", "161718262728", "000102202122", "030405232425", "060708262728",
    "000102101112", "030405131415", "060708161718", "404142505152", "434445535455", "464748565758",
    "303132505152", "333435535455", "363738565758", "303132404142", "333435434445", "363738464748",
    "707172808182", "737475838485", "767778868788", "606162808182", "636465838485", "666768868788",
    "606162707172", "636465737475", "666768767778",
};

constexpr const char* const unitTable[3] = {kRowsTable, kColumnsTable, kBoxesTable};

namespace {

// A pair read as (row, column) when byRows is set, as (column, row) otherwise.
constexpr std::uint8_t pairIndex(const char* pair, bool byRows)
{
    const int a = pair[0] - '0';
    const int b = pair[1] - '0';
    return static_cast<std::uint8_t>(byRows ? a * 9 + b : b * 9 + a);
}

constexpr UnitIndexes decodeTables()
{
    UnitIndexes t{};
    for (int kind = 0; kind < 3; ++kind)
        for (int u = 0; u < 9; ++u)
            for (int k = 0; k < 9; ++k)
                t.unit[kind][u][k] = pairIndex(unitTable[kind] + 18 * u + 2 * k, true);
    for (int byRows = 0; byRows < 2; ++byRows) {
        for (int e = 0; e < 27; ++e) {
            for (int i = 0; i < 3; ++i)
                t.segment[byRows][e][i] = pairIndex(segmentTable[e] + 2 * i, byRows != 0);
            for (int i = 0; i < 6; ++i) {
                t.lineRest[byRows][e][i] = pairIndex(lineRestTable[e] + 2 * i, byRows != 0);
                t.boxRest[byRows][e][i] = pairIndex(boxRestTable[e] + 2 * i, byRows != 0);
            }
        }
    }
    return t;
}

void readPair(const char* pair, std::uint8_t byRows, std::int16_t& col, std::int16_t& row)
{
    const std::int16_t a = static_cast<std::int16_t>(pair[0] - '0');
    const std::int16_t b = static_cast<std::int16_t>(pair[1] - '0');
    if (byRows) {
        row = a;
        col = b;
    } else {
        col = a;
        row = b;
    }
}

}  // namespace

constexpr UnitIndexes kDecoded = decodeTables();
const UnitIndexes unitIndexes = kDecoded;

void unitCell(UnitKind kind, std::int16_t k, std::int16_t unit, std::int16_t& col, std::int16_t& row)
{
    readPair(unitTable[kind] + 18 * unit + 2 * k, 1, col, row);
}

void unitCellFlat(std::int16_t n, std::int16_t& col, std::int16_t& row)
{
    readPair(unitTable[n / 81] + 2 * (n % 81), 1, col, row);
}

void segmentCell(std::uint8_t byRows, std::int16_t line, std::int16_t t, std::int16_t segment,
                 std::int16_t& col, std::int16_t& row)
{
    readPair(segmentTable[line * 3 + segment] + 2 * t, byRows, col, row);
}

void lineRestCell(std::uint8_t byRows, std::int16_t line, std::int16_t t, std::int16_t segment,
                  std::int16_t& col, std::int16_t& row)
{
    readPair(lineRestTable[line * 3 + segment] + 2 * t, byRows, col, row);
}

void boxRestCell(std::uint8_t byRows, std::int16_t line, std::int16_t t, std::int16_t segment,
                 std::int16_t& col, std::int16_t& row)
{
    readPair(boxRestTable[line * 3 + segment] + 2 * t, byRows, col, row);
}

Grid::Grid(const char* digits)
{
    for (int i = 0; i < 81; ++i) {
        const char c = digits != nullptr ? digits[i] : '0';
        const std::int16_t d = c >= '1' && c <= '9' ? static_cast<std::int16_t>(c - '0') : 0;
        cells[i] = Cell(static_cast<std::int16_t>(i / 9), static_cast<std::int16_t>(i % 9), d);
    }
}

std::int32_t countFilled(const Grid& grid)
{
    std::int32_t n = 0;
    for (int i = 0; i < 81; ++i)
        if (grid[i].valueBit != 0)
            ++n;
    return n;
}

bool isSolved(const Grid& grid)
{
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < 9; ++u) {
            DigitSet seen = 0;
            const std::uint8_t* unit = unitIndexes.unit[kind][u];
            for (int k = 0; k < 9; ++k) {
                const DigitSet bit = grid[unit[k]].valueBit;
                if (bit & seen)
                    return false;
                seen = static_cast<DigitSet>(seen | bit);
            }
            if (seen != kAllDigits)
                return false;
        }
    }
    return true;
}

Digits Grid::digits() const
{
    Digits digits;
    for (int i = 0; i < 81; ++i) {
        digits[i] = static_cast<std::int8_t>(cells[i].digit());
    }
    return digits;
}

void copyDigits(Grid& destination, const Digits& digits, const Digits& givens)
{
    for (int i = 0; i < 81; ++i) {
        Cell& d = destination[i];
        d.clear();
        if (givens[i] != 0)
            d.setGiven(digits[i]);
        else
            d.setValue(digits[i]);
    }
}
