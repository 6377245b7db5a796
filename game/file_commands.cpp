// The Load and Save commands: a chosen file to and from the board.
#include "game/file_commands.h"

#include <cstdio>
#include <cstring>

#include "game/board.h"
#include "game/puzzle_file.h"
#include "game/shift_jis.h"

namespace {

// False when the file could not be opened or fully written.
bool writeWhole(const char* path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::ferror(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace

LoadResult loadPuzzleFile(GameState& game, const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return LoadResult::CannotOpen;
    PuzzleFileData data;
    const bool readOk = readPuzzleStream(file, data);
    std::fclose(file);
    if (!readOk)
        return LoadResult::CannotOpen;
    if (data.digitRows < 9)
        return LoadResult::BadFormat;

    applyDigitRows(data, game.board->puzzle);
    const std::uint32_t changesBefore = game.boardChanges;
    const bool started = startGame(game, game.board->puzzle);
    // The window stays usable under a refusal's notice, so it may have been closed and
    // the board released meanwhile.
    if (game.board == nullptr)
        return started ? LoadResult::Started : LoadResult::Refused;
    // Nor may the board still hold this file's game: the start counts once, and a New, a
    // Clear, a start or another Load under the notice counts again.
    if (game.boardChanges != changesBefore + 1)
        return LoadResult::Overtaken;
    // The memos go in whether or not the game started: a refused puzzle is still on the
    // board, ready to be corrected.
    applyMemoRows(data, game.board->puzzle);
    return started ? LoadResult::Started : LoadResult::Refused;
}

bool writeFileReplacing(const char* path, const std::string& bytes)
{
    // Only a file that can be written is replaced: a read-only file, or a path that is
    // no file at all (a folder), stays as it is.
    if (std::FILE* probe = std::fopen(path, "r+b")) {
        std::fclose(probe);
    } else if (std::FILE* existing = std::fopen(path, "rb")) {
        std::fclose(existing);
        return false;
    }
    // The new file is written whole under a name of its own beside the target, and only
    // then takes its place, so that the old file is never left half-written.
    char folder[kPathSize];
    std::snprintf(folder, sizeof folder, "%.*s", static_cast<int>(fileNamePart(path) - path), path);
    char temporary[kPathSize];
    if (!makeTemporaryFile(folder, temporary, sizeof temporary))
        return false;
    if (!writeWhole(temporary, bytes) || !replaceFile(temporary, path)) {
        std::remove(temporary);
        return false;
    }
    return true;
}

void savePuzzleFile(GameState& game, WindowHandle owner, const Grid& grid)
{
    const char* path = chooseSaveFile(owner, levelOfLastStart(game));
    if (path == nullptr)
        return;
    if (!writeFileReplacing(path, puzzleFileText(grid))) {
        showMessage(owner, "ファイルを保存できませんでした", kBoxNotice);
    }
}

void openPuzzleFile(GameState& game, WindowHandle window, const char* chosen)
{
    char path[kPathSize];
    std::snprintf(path, sizeof path, "%s", chosen);
    const LoadResult result = loadPuzzleFile(game, path);
    switch (result) {
    case LoadResult::CannotOpen: showMessage(window, "ファイルを読み込めませんでした", kBoxNotice); return;
    case LoadResult::BadFormat:
        showMessage(window, "データファイルの形式が正しくないので読み込めません", kBoxNotice);
        return;
    case LoadResult::Started:
    case LoadResult::Refused:
    case LoadResult::Overtaken: break;
    }
    if (game.board == nullptr)
        return;  // the window closed under the refusal's notice
    game.boardTouched = 1;
    if (result == LoadResult::Overtaken) {
        // The board holds another game now: its name stays in pane 1.
        invalidateBoard(window);
        return;
    }

    const char* name = fileNamePart(path);
    const char* dot = std::strrchr(name, '.');
    const std::size_t nameLength = dot != nullptr ? static_cast<std::size_t>(dot - name) : std::strlen(name);
    char stem[kPathSize];
    std::snprintf(stem, sizeof stem, "%.*s", static_cast<int>(nameLength), name);
    printStatus(window, 1, "%s%s", stem, name + nameLength);
    invalidateBoard(window);
}

void onLoadCommand(GameState& game, WindowHandle window)
{
    const char* chosen = chooseOpenFile(window);
    if (game.debugMode)
        printStatus(window, 2, "DataDir=%s", game.settings.dataDir);
    if (chosen == nullptr)
        return;
    openPuzzleFile(game, window, chosen);
}

void onSaveCommand(GameState& game, WindowHandle window)
{
    savePuzzleFile(game, window, game.board->puzzle);
}
