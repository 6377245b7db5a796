// A whole puzzle file of arbitrary bytes read into a grid: what the grid may hold, and
// that the text the writer makes of it reads back to the same grid, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "game/puzzle_file.h"

namespace {

// The file's data as a load puts it into an empty grid; false on a read error.
bool readInto(const void* bytes, std::size_t size, PuzzleFileData& data, Grid& grid) {
    std::FILE* file = fmemopen(const_cast<void*>(bytes), size, "rb");
    FUZZ_CHECK(file != nullptr, "fmemopen of %zu bytes", size);
    const bool ok = readPuzzleStream(file, data);
    std::fclose(file);
    applyDigitRows(data, grid);
    applyMemoRows(data, grid);
    return ok;
}

void checkCells(const Grid& grid) {
    for (int i = 0; i < 81; ++i) {
        const Cell& cell = grid[i];
        const int digit = cell.digit();
        FUZZ_CHECK(digit >= 0 && digit <= 9, "cell %d: digit %d", i, digit);
        FUZZ_CHECK(!cell.isGiven() || digit != 0, "cell %d: an empty given", i);
        const std::size_t length = std::strlen(cell.memo());
        FUZZ_CHECK(length <= static_cast<std::size_t>(kMemoMaxChars), "cell %d: memo of %zu", i, length);
        for (std::size_t k = 0; k < length; ++k) {
            FUZZ_CHECK(cell.memo()[k] >= '0' && cell.memo()[k] <= '9', "cell %d: memo '%s'", i,
                       cell.memo());
        }
    }
}

// The grid holds what the data says, and empty cells where the data says nothing.
void checkAgainstData(const PuzzleFileData& data, Grid& grid) {
    FUZZ_CHECK(data.digitRows >= 0 && data.digitRows <= 9, "%d digit rows", data.digitRows);
    FUZZ_CHECK(data.memoRows >= 0 && data.memoRows <= 9, "%d memo rows", data.memoRows);
    FUZZ_CHECK(data.memoRows == 0 || data.digitRows == 9, "memo rows before the digits ended");
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const Cell& cell = grid.at(row, col);
            const int value = row < data.digitRows ? data.digits[row][col] : 0;
            FUZZ_CHECK(value >= -9 && value <= 9, "row %d col %d: value %d", row, col, value);
            FUZZ_CHECK(cell.digit() == (value < 0 ? -value : value), "row %d col %d: %d for %d",
                       row, col, cell.digit(), value);
            FUZZ_CHECK(cell.isGiven() == (value > 0), "row %d col %d: given flag for %d", row, col,
                       value);
            const bool found = row < data.memoRows && data.memoFound[row][col];
            FUZZ_CHECK(std::strcmp(cell.memo(), found ? data.memo[row][col] : "") == 0,
                       "row %d col %d: memo '%s'", row, col, cell.memo());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;  // fmemopen wants a buffer
    static PuzzleFileData data;
    Grid first;
    FUZZ_CHECK(readInto(bytes, size, data, first), "read error");
    checkCells(first);
    checkAgainstData(data, first);

    // What Save would write, loaded into a fresh grid, is the same grid, and saving that
    // again gives the same bytes.
    const std::string text = puzzleFileText(first);
    Grid second;
    FUZZ_CHECK(readInto(text.data(), text.size(), data, second), "read error on own text");
    FUZZ_CHECK(data.digitRows == 9 && data.memoRows == 9, "own text: %d digit rows, %d memo rows",
               data.digitRows, data.memoRows);
    for (int i = 0; i < 81; ++i) {
        const Cell& a = first[i];
        const Cell& b = second[i];
        FUZZ_CHECK(a.digit() == b.digit() && a.isGiven() == b.isGiven() &&
                       std::strcmp(a.memo(), b.memo()) == 0,
                   "cell %d: %d%s '%s' read back as %d%s '%s'", i, a.digit(), a.isGiven() ? "g" : "",
                   a.memo(), b.digit(), b.isGiven() ? "g" : "", b.memo());
    }
    FUZZ_CHECK(puzzleFileText(second) == text, "saving the loaded text changes it:\n%s",
               text.c_str());
    return 0;
}
