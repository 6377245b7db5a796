// The Load and Save commands: a chosen file to and from the board.
#include "game/file_commands.h"

#include <cstdio>

#include "game/board.h"
#include "game/file_replacement.h"
#include "game/game_flow.h"
#include "game/game_view.h"
#include "game/puzzle_file.h"

LoadResult loadPuzzleFile(GameState& game, const FilePath& path)
{
    std::FILE* file = openFile(path, "rb");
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

bool writeFileReplacing(const FilePath& path, const std::string& bytes)
{
    // Only a file that can be written is replaced: a read-only file, or a path that is
    // no file at all (a folder), stays as it is.
    if (std::FILE* probe = openFile(path, "r+b")) {
        std::fclose(probe);
    } else if (std::FILE* existing = openFile(path, "rb")) {
        std::fclose(existing);
        return false;
    }
    // The new file is written whole under a name of its own beside the target, and only
    // then takes its place, so that the old file is never left half-written.
#ifdef _WIN32
    const SystemPath& systemPath = path;
#else
    const SystemPath systemPath = utf8Of(path);
#endif
    FileReplacement replacement;
    return beginReplacement(systemPath, "numpl", replacement) && finishReplacement(replacement, bytes);
}

void savePuzzleFile(GameState& game, const Grid& grid)
{
    FilePath path;
    if (!chooseSaveFile(game.view, levelOfLastStart(game), path))
        return;
    if (!writeFileReplacing(path, puzzleFileText(grid))) {
        showMessage(game.view, "ファイルを保存できませんでした", kBoxNotice);
    }
}

void openPuzzleFile(GameState& game, const FilePath& chosen)
{
    // A copy: the chosen path may live in a holder that a command under a notice reuses.
    const FilePath path = chosen;
    const LoadResult result = loadPuzzleFile(game, path);
    switch (result) {
    case LoadResult::CannotOpen: showMessage(game.view, "ファイルを読み込めませんでした", kBoxNotice); return;
    case LoadResult::BadFormat:
        showMessage(game.view, "データファイルの形式が正しくないので読み込めません", kBoxNotice);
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
        invalidateBoard(game.view);
        return;
    }

    printStatusText(game.view, 1, fileNameOf(path));
    invalidateBoard(game.view);
}

void onLoadCommand(GameState& game)
{
    FilePath chosen;
    const bool picked = chooseOpenFile(game.view, chosen);
    if (game.debugMode)
        printStatusText(game.view, 2, L"DataDir=" + game.settings.dataDir);
    if (!picked)
        return;
    openPuzzleFile(game, chosen);
}

void onSaveCommand(GameState& game)
{
    savePuzzleFile(game, game.board->puzzle);
}
