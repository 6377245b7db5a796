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

std::int16_t rowValues[9];
char memoBuffers[9][kMemoMaxChars + 1];

}  // namespace

const std::int16_t* parsePuzzleRow(const char* line)
{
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
            return nullptr;  // a tenth value: no digit row
        rowValues[count++] = value;
    }
    return count == 9 ? rowValues : nullptr;
}

bool parseMemoRow(const char* line, const char* texts[9])
{
    if (line[0] != '#')
        return false;
    for (int i = 0; i < 9; ++i) {
        texts[i] = nullptr;
        memoBuffers[i][0] = '\0';
    }
    int field = 0;
    const char* p = line;
    while (!endsLine(*p)) {
        const char c = *p++;
        if (c == ',') {
            texts[field] = memoBuffers[field];
            if (++field == 9)
                return true;
        }
        // The run of digits from here, at most 9; anything else restarts the field.
        int length = 0;
        while (length < kMemoMaxChars && isDigitChar(*p))
            memoBuffers[field][length++] = *p++;
        memoBuffers[field][length] = '\0';
    }
    return true;
}

void PuzzleFileData::takeLine(const char* line)
{
    if (digitRows < 9) {
        const std::int16_t* values = parsePuzzleRow(line);
        if (values == nullptr)
            return;
        std::memcpy(digits[digitRows], values, sizeof digits[digitRows]);
        ++digitRows;
        return;
    }
    if (memoRows == 9)
        return;
    const char* texts[9];
    if (!parseMemoRow(line, texts))
        return;
    for (int c = 0; c < 9; ++c) {
        memoFound[memoRows][c] = texts[c] != nullptr;
        if (texts[c] != nullptr)
            std::strcpy(memo[memoRows][c], texts[c]);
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

void applyDigitRows(const PuzzleFileData& data, const Grid& grid)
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

void applyMemoRows(const PuzzleFileData& data, const Grid& grid)
{
    for (int row = 0; row < data.memoRows; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (data.memoFound[row][col])
                grid.at(row, col).setMemo(data.memo[row][col]);
        }
    }
}
