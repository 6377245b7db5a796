// The Load and Save commands: a chosen file to and from the board.
#include "game/file_commands.h"

#include <cstdio>
#include <cstring>

#include "game/board.h"
#include "game/puzzle_file.h"
#include "game/settings.h"
#include "game/shift_jis.h"

namespace {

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
    const char* path = chooseSaveFile(owner, levelOfLastStart());
    if (path == nullptr)
        return;
    if (!writeFileReplacing(path, puzzleFileText(grid))) {
        showMessage("ファイルを保存できませんでした", kBoxNotice);
    }
}

void openPuzzleFile(WindowHandle window, const char* chosen)
{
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

void onLoadCommand(WindowHandle window)
{
    const char* chosen = chooseOpenFile(window);
    if (debugMode)
        printStatus(2, "DataDir=%s", dataDir);
    if (chosen == nullptr)
        return;
    openPuzzleFile(window, chosen);
}

void onSaveCommand(WindowHandle window)
{
    savePuzzleFile(window, board->puzzle);
}
