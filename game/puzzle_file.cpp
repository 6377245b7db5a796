// Puzzle files: the row parsers, the reader, the writer and the file names.
#include "game/puzzle_file.h"

#include <cstring>

namespace {

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

// A line ends at its line feed or its NUL; "/" starts a comment that runs to the end.
bool endsLine(char c)
{
    return c == '\0' || c == '\n' || c == '/';
}

}  // namespace

DigitRow parsePuzzleRow(const char* line)
{
    DigitRow row = {};
    std::int32_t count = 0;
    for (const char* p = line; !endsLine(*p); ++p) {
        std::int16_t value;
        if (isDigitChar(*p)) {
            value = static_cast<std::int16_t>(*p - '0');
        } else if (*p == '+') {
            // The player's digit. A "+" without a digit after it gives no value, and the
            // character after it is read in its own right (it may end the line).
            if (!isDigitChar(p[1]))
                continue;
            ++p;
            value = static_cast<std::int16_t>('0' - *p);
        } else if (*p == '_' || *p == '-') {
            value = 0;
        } else {
            continue;
        }
        if (count == 9)
            return {};  // a tenth value: no digit row
        row.values[count++] = value;
    }
    row.found = count == 9;
    return row;
}

MemoRow parseMemoRow(const char* line)
{
    MemoRow row = {};
    if (line[0] != '#')
        return row;
    row.found = true;
    int field = 0;
    const char* p = line;
    while (!endsLine(*p)) {
        const char c = *p++;
        if (c == ',') {
            row.closed[field] = true;
            if (++field == 9)
                return row;
        }
        // The run of digits from here, at most 9; anything else restarts the field.
        int length = 0;
        while (length < kMemoMaxChars && isDigitChar(*p))
            row.texts[field][length++] = *p++;
        row.texts[field][length] = '\0';
    }
    return row;
}

void PuzzleFileData::takeLine(const char* line)
{
    if (digitRows < 9) {
        const DigitRow row = parsePuzzleRow(line);
        if (!row.found)
            return;
        std::memcpy(digits[digitRows], row.values, sizeof digits[digitRows]);
        ++digitRows;
        return;
    }
    if (memoRows == 9)
        return;
    const MemoRow row = parseMemoRow(line);
    if (!row.found)
        return;
    for (int c = 0; c < 9; ++c) {
        memoFound[memoRows][c] = row.closed[c];
        if (row.closed[c])
            std::strcpy(memo[memoRows][c], row.texts[c]);
    }
    ++memoRows;
}

bool readPuzzleStream(std::FILE* file, PuzzleFileData& data)
{
    std::memset(&data, 0, sizeof data);
    // Binary: CR of CR LF is skipped by the parsers, and a Ctrl-Z ends nothing.
    char line[kFileLineSize];
    while (!data.complete() && std::fgets(line, sizeof line, file) != nullptr)
        data.takeLine(line);
    return std::ferror(file) == 0;
}

std::string puzzleFileText(const Grid& grid)
{
    std::string text;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const Cell& cell = grid.at(row, col);
            const std::int16_t digit = cell.digit();
            if (digit != 0 && !cell.isGiven())
                text += '+';
            text += static_cast<char>('0' + digit);
            text += ',';
        }
        text += "\r\n";
    }
    for (int row = 0; row < 9; ++row) {
        text += '#';
        for (int col = 0; col < 9; ++col) {
            const char* memo = grid.at(row, col).memo();
            const void* end = std::memchr(memo, '\0', kMemoMaxChars);
            text.append(memo, end != nullptr ? static_cast<const char*>(end) - memo : kMemoMaxChars);
            text += ',';
        }
        text += "\r\n";
    }
    return text;
}

std::string puzzleFileName(std::int32_t level, std::int32_t number)
{
    char name[32];
    std::snprintf(name, sizeof name, "L%02d-%02d.csv", static_cast<int>(level), static_cast<int>(number));
    return name;
}

void applyDigitRows(const PuzzleFileData& data, Grid& grid)
{
    for (int row = 0; row < data.digitRows; ++row) {
        for (int col = 0; col < 9; ++col) {
            Cell& cell = grid.at(row, col);
            const std::int16_t value = data.digits[row][col];
            if (value >= 0) {
                cell.setGiven(value);
            } else {
                // The player's digit keeps the memo the cell had.
                cell.clear();
                cell.setValue(static_cast<std::int16_t>(-value));
            }
        }
    }
}

void applyMemoRows(const PuzzleFileData& data, Grid& grid)
{
    for (int row = 0; row < data.memoRows; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (data.memoFound[row][col])
                grid.at(row, col).setMemo(data.memo[row][col]);
        }
    }
}
