// The commands of the menu and the toolbar: their questions, notices and repaints.
#include "game/commands.h"

#include "game/board.h"
#include "game/file_commands.h"
#include "resources/resource.h"

namespace {

// The main window stays usable under a box, so it may have been closed meanwhile.
bool confirmed(const GameState& game, WindowHandle window, const char* question)
{
    return showMessage(window, question, kBoxConfirm) == kAnswerYes && game.board != nullptr;
}

void showAnswer(GameState& game, WindowHandle window)
{
    if (game.currentLevel > 3 && !game.debugMode) {
        showMessage(window, "この機能はレベル3以下でのみ使用できます", kBoxNotice);
        return;
    }
    game.showingAnswer = 1;
    hideEntryBox(window);
    invalidateBoard(window);
    // The box's own message loop paints the answer while it is up.
    showMessage(window, "解答を確認してください", kBoxNotice);
    game.showingAnswer = 0;
    invalidateBoard(window);
}

}  // namespace

void onCommand(GameState& game, WindowHandle window, int id)
{
    if (game.board == nullptr)
        return;
    switch (id) {
    case IDM_NEW:
        if (game.gameMode != GameMode::Edit && !confirmed(game, window, "New Gameを開始しますか？"))
            return;
        newGame(game);
        invalidateBoard(window);
        break;
    case IDM_LOAD: onLoadCommand(game, window); break;
    case IDM_SAVE: onSaveCommand(game, window); break;
    case IDM_EXIT: requestClose(window); break;
    case IDM_MODE:
        if (game.gameMode == GameMode::Game) {
            setMode(game, GameMode::Edit);
        } else {
            startGame(game, game.board->puzzle);
        }
        break;
    case IDM_RESTART:
        if (!game.boardTouched)
            return;
        if (!confirmed(game, window, "本当にやり直しますか？"))
            return;
        game.boardTouched = 0;
        game.board->restart();
        invalidateBoard(window);
        break;
    case IDM_SOLVE:
        if (game.gameMode == GameMode::Game)
            showAnswer(game, window);
        break;
    case IDM_CLEAR:
        if (!confirmed(game, window, "本当にデータ消去しますか？"))
            return;
        game.board->clearAll();
        ++game.boardChanges;
        setMode(game, GameMode::Edit);
        invalidateBoard(window);
        break;
    case IDM_HINT:
        game.hintSwitch = !game.hintSwitch;
        setChecked(window, IDM_HINT, game.hintSwitch);
        break;
    case IDM_HELP: showHelp(window); break;
    case IDM_ABOUT: showAbout(window); break;
    default: break;
    }
}
