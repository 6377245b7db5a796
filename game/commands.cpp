// The commands of the menu and the toolbar: their questions, notices and repaints.
#include "game/commands.h"

#include "game/board.h"
#include "game/file_commands.h"
#include "game/game_flow.h"
#include "game/game_view.h"
#include "resources/resource.h"

namespace {

// The main window stays usable under a box, so it may have been closed meanwhile.
bool confirmed(const GameState& game, const char* question)
{
    return showMessage(game.view, question, kBoxConfirm) == kAnswerYes && game.board != nullptr;
}

// A game in progress is given up only on Yes; in Edit mode there is nothing to lose.
void onNewCommand(GameState& game)
{
    if (game.gameMode != GameMode::Edit && !confirmed(game, "New Gameを開始しますか？"))
        return;
    newGame(game);
    invalidateBoard(game.view);
}

// Back to Edit at once; a start checks the puzzle on the board.
void onModeCommand(GameState& game)
{
    if (game.gameMode == GameMode::Game) {
        setMode(game, GameMode::Edit);
    } else {
        startGame(game, game.board->puzzle);
    }
}

// Only after a press on the board or a Load since the last Restart.
void onRestartCommand(GameState& game)
{
    if (!game.boardTouched)
        return;
    if (!confirmed(game, "本当にやり直しますか？"))
        return;
    game.boardTouched = 0;
    game.board->restart();
    invalidateBoard(game.view);
}

void showAnswer(GameState& game)
{
    if (game.currentLevel > 3 && !game.debugMode) {
        showMessage(game.view, "この機能はレベル3以下でのみ使用できます", kBoxNotice);
        return;
    }
    game.showingAnswer = 1;
    hideEntryBox(game.view);
    invalidateBoard(game.view);
    // The box's own message loop paints the answer while it is up.
    showMessage(game.view, "解答を確認してください", kBoxNotice);
    game.showingAnswer = 0;
    invalidateBoard(game.view);
}

void onSolveCommand(GameState& game)
{
    if (game.gameMode == GameMode::Game)
        showAnswer(game);
}

void onClearCommand(GameState& game)
{
    if (!confirmed(game, "本当にデータ消去しますか？"))
        return;
    game.board->clearAll();
    ++game.boardChanges;
    setMode(game, GameMode::Edit);
    invalidateBoard(game.view);
}

void onHintCommand(GameState& game)
{
    game.hintSwitch = !game.hintSwitch;
    setChecked(game.view, IDM_HINT, game.hintSwitch);
}

}  // namespace

void onCommand(GameState& game, int id)
{
    if (game.board == nullptr)
        return;
    switch (id) {
    case IDM_NEW: onNewCommand(game); break;
    case IDM_LOAD: onLoadCommand(game); break;
    case IDM_SAVE: onSaveCommand(game); break;
    case IDM_EXIT: requestClose(game.view); break;
    case IDM_MODE: onModeCommand(game); break;
    case IDM_RESTART: onRestartCommand(game); break;
    case IDM_SOLVE: onSolveCommand(game); break;
    case IDM_CLEAR: onClearCommand(game); break;
    case IDM_HINT: onHintCommand(game); break;
    case IDM_HELP: showHelp(game.view); break;
    case IDM_ABOUT: showAbout(game.view); break;
    default: break;
    }
}
