// The commands of the menu and the toolbar: their questions, notices and repaints.
#include "game/commands.h"

#include "game/board.h"
#include "game/file_commands.h"
#include "resources/resource.h"

namespace {

// The main window stays usable under a box, so it may have been closed meanwhile.
bool confirmed(const char* question)
{
    return showMessage(question, kBoxConfirm) == kAnswerYes && board != nullptr;
}

void showAnswer(WindowHandle window)
{
    if (currentLevel > 3 && !debugMode) {
        showMessage("この機能はレベル3以下でのみ使用できます", kBoxNotice);
        return;
    }
    showingAnswer = 1;
    hideEntryBox();
    invalidateBoard(window);
    // The box's own message loop paints the answer while it is up.
    showMessage("解答を確認してください", kBoxNotice);
    showingAnswer = 0;
    invalidateBoard(window);
}

}  // namespace

void onCommand(WindowHandle window, int id, std::uint8_t& touched)
{
    if (board == nullptr)
        return;
    switch (id) {
    case IDM_NEW:
        if (gameMode != Edit && !confirmed("New Gameを開始しますか？"))
            return;
        newGame();
        invalidateBoard(window);
        break;
    case IDM_LOAD: onLoadCommand(window); break;
    case IDM_SAVE: onSaveCommand(window); break;
    case IDM_EXIT: requestClose(window); break;
    case IDM_MODE:
        if (gameMode == Game) {
            setMode(Edit);
        } else {
            startGame(board->puzzle);
        }
        break;
    case IDM_RESTART:
        if (!touched)
            return;
        if (!confirmed("本当にやり直しますか？"))
            return;
        touched = 0;
        board->restart();
        invalidateBoard(window);
        break;
    case IDM_SOLVE:
        if (gameMode == Game)
            showAnswer(window);
        break;
    case IDM_CLEAR:
        if (!confirmed("本当にデータ消去しますか？"))
            return;
        board->clearAll();
        ++boardChanges;
        setMode(Edit);
        invalidateBoard(window);
        break;
    case IDM_HINT: toggleCheck(window, IDM_HINT); break;
    case IDM_HELP: showHelp(window); break;
    case IDM_ABOUT: showAbout(window); break;
    default: break;
    }
}
