// Puzzle files: reading, writing, and the Load and Save commands.
#include "game/puzzle_file.h"

#include <cstring>

#include "game/board.h"
#include "game/settings.h"
#include "game/shift_jis.h"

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

// False when the file could not be made or fully written; a partial file is removed.
bool writeNewFile(const char* path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::ferror(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        std::remove(path);
    return ok;
}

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

LoadResult loadPuzzleFile(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return LoadResult::CannotOpen;
    static PuzzleFileData data;
    const bool readOk = readPuzzleStream(file, data);
    std::fclose(file);
    if (!readOk)
        return LoadResult::CannotOpen;
    if (data.digitRows < 9)
        return LoadResult::BadFormat;

    applyDigitRows(data, board->puzzle);
    const bool started = startGame(board->puzzle);
    // The window stays usable under a refusal's notice, so it may have been closed and
    // the board released meanwhile.
    if (board == nullptr)
        return started ? LoadResult::Started : LoadResult::Refused;
    // The memos go in whether or not the game started: a refused puzzle is still on the
    // board, ready to be corrected.
    applyMemoRows(data, board->puzzle);
    return started ? LoadResult::Started : LoadResult::Refused;
}

bool writeFileReplacing(const char* path, const std::string& bytes)
{
    // Only a file that can be written is replaced: a read-only file, or a path that is
    // no file at all (a folder), stays as it is.
    bool replacing = false;
    if (std::FILE* probe = std::fopen(path, "r+b")) {
        std::fclose(probe);
        replacing = true;
    } else if (std::FILE* existing = std::fopen(path, "rb")) {
        std::fclose(existing);
        return false;
    }
    const std::string temporary = std::string(path) + ".saving";
    if (!writeNewFile(temporary.c_str(), bytes))
        return false;
    // Where rename may overwrite, this replaces at once. Otherwise (Windows) the old file
    // steps aside first, and comes back if the new one cannot take its place.
    if (std::rename(temporary.c_str(), path) == 0)
        return true;
    const std::string backup = std::string(path) + ".replaced";
    if (replacing)
        std::remove(backup.c_str());
    if (!replacing || std::rename(path, backup.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path) != 0) {
        std::rename(backup.c_str(), path);
        std::remove(temporary.c_str());
        return false;
    }
    std::remove(backup.c_str());
    return true;
}

void savePuzzleFile(WindowHandle owner, const Grid& grid)
{
    const char* path = chooseSaveFile(owner, currentLevel);
    if (path == nullptr)
        return;
    if (!writeFileReplacing(path, puzzleFileText(grid))) {
        showMessage("ファイルを保存できませんでした", kBoxNotice);
    }
}

void onLoadCommand(WindowHandle window)
{
    const char* chosen = chooseOpenFile(window);
    if (debugMode)
        printStatus(2, "DataDir=%s", dataDir);
    if (chosen == nullptr)
        return;

    char path[kPathSize];
    std::snprintf(path, sizeof path, "%s", chosen);
    switch (loadPuzzleFile(path)) {
    case LoadResult::CannotOpen: showMessage("ファイルを読み込めませんでした", kBoxNotice); return;
    case LoadResult::BadFormat:
        showMessage("データファイルの形式が正しくないので読み込めません", kBoxNotice);
        return;
    case LoadResult::Started:
    case LoadResult::Refused: break;
    }
    if (board == nullptr)
        return;  // the window closed under the refusal's notice
    boardTouched = 1;

    const char* name = fileNamePart(path);
    const char* dot = std::strrchr(name, '.');
    const std::size_t nameLength = dot != nullptr ? static_cast<std::size_t>(dot - name) : std::strlen(name);
    char stem[kPathSize];
    std::snprintf(stem, sizeof stem, "%.*s", static_cast<int>(nameLength), name);
    printStatus(1, "%s%s", stem, name + nameLength);
    invalidateBoard(window);
}

void onSaveCommand(WindowHandle window)
{
    savePuzzleFile(window, board->puzzle);
}
