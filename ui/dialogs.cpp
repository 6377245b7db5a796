// Help and About dialogs, and the open and save file dialogs.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <string>

#include "game/game_view.h"
#include "game/puzzle_file.h"
#include "game/settings.h"
#include "resources/resource.h"
#include "ui/screen_text.h"
#include "ui/window_state.h"

// The usage text of the help dialog, lines joined by CR LF.
extern const char helpText[];
// The extern declaration above gives this const array external linkage, which a const at namespace
// scope would otherwise lack. onHelpInit passes it through toScreen before the dialog gets it.
const char helpText[] = "                        ZUXナンバープレイス Ver0.13 使い方\r\n"
                        "\r\n"
                        "1. プログラムはEdit(問題作成)モードとGame(解答)モードがあります\r\n"
                        "Editモード : 問題作成モードです。画面の各セルを左クリックして数値を入力し、\r\n"
                        "             リターンキーで確定します。また、入力済みのセルで右クリックを\r\n"
                        "             押すと入力を取り消します。Start GameでGameモードに移ります\r\n"
                        "\r\n"
                        "Gameモード : 解答入力モードです。画面のセルの下部をクリックして数値入力、\r\n"
                        "             リターンキーで確定します。右クリックで入力を取り消します。\r\n"
                        "             また、セルの上部をクリックしてメモ(候補の数値)を入することが\r\n"
                        "             出来ます。さらに、空白のセルで右クリックを押すとヒントを表示\r\n"
                        "             します(HintメニューチェックがOnの場合)\r\n"
                        "\r\n"
                        "2. メニューの説明\r\n"
                        "File\r\n"
                        "  New        プログラムが新しい問題を作成し出題します\r\n"
                        "  Load       問題のファイル(cvsファイル)をロードします\r\n"
                        "  Save       問題や解答の途中経過を保存します\r\n"
                        "  Exit       プログラムを終了します\r\n"
                        "\r\n"
                        "Game\r\n"
                        "  Start Game GameモードとEditモードを切り替えます\r\n"
                        "             なお、Start Gameを実行すると問題が正しいナンバープレイスの問題で\r\n"
                        "             あればLevel(1～10)を判定し、ステータスバーに表示します\r\n"
                        "  Solve      コンピュータに問題を解かせます。ただし、この機能は解答する\r\n"
                        "             楽しみを奪わないよう、Level4以上ではあえて働かないようにして\r\n"
                        "             あります\r\n"
                        "  Restart    問題を最初の状態に戻します\r\n"
                        "  Clear      画面データを消去し問題作成モードにします\r\n"
                        "  Hint       ヒントを表示する・しないを切り替えます\r\n"
                        "\r\n"
                        "Help\r\n"
                        "  Help       このヘルプを表示する\r\n"
                        "  Version    バージョン情報\r\n"
                        "\r\n"
                        "注記：このプログラムで判定するLevelはZUX731独自の基準によるものです。\r\n"
                        "      判定するLevelは1～10の範囲です\r\n"
                        "\r\n"
                        "(C) 2026 numpl project\r\n"
                        "MIT License\r\n"
                        "\r\n"
                        "ライセンス: LICENSE.txt\r\n"
                        "説明: readme.txt";

namespace {

// The small caption icon of the dialog, kept in the record until the dialog has closed.
void setSmallIcon(HWND dialog, WindowState& state)
{
    // Loaded without LR_SHARED, so the program owns the icon and has to destroy it itself.
    state.dialogIcon = static_cast<HICON>(
        LoadImageA(state.instance, MAKEINTRESOURCEA(IDI_DIALOG), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    // The dialog goes on using this handle and makes no copy, so the icon must live until the
    // dialog is gone.
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(state.dialogIcon));
}

// Called after the dialog has ended. The null check covers a dialog that never came up or an icon
// that failed to load, and clearing the handle keeps a later call from destroying it twice.
void releaseSmallIcon(WindowState& state)
{
    if (state.dialogIcon != nullptr)
        DestroyIcon(state.dialogIcon);
    state.dialogIcon = nullptr;
}

// The record that the dialog was opened with.
WindowState& stateOfInit(LPARAM lParam)
{
    // Valid for WM_INITDIALOG only: there lParam is the last argument of DialogBoxParamW, in other
    // messages it means something else.
    return *reinterpret_cast<WindowState*>(lParam);
}

// FALSE: no initial focus, so the help text does not come up selected.
INT_PTR onHelpInit(HWND dialog, WindowState& state)
{
    SetDlgItemTextW(dialog, IDC_HELPTEXT, toScreen(helpText).c_str());
    setSmallIcon(dialog, state);
    return FALSE;
}

// Only the icon is set at run time here; FALSE again keeps Windows from setting the focus.
INT_PTR onAboutInit(HWND dialog, WindowState& state)
{
    setSmallIcon(dialog, state);
    return FALSE;
}

// Only OK closes: the cancel command of the close box and Escape is left alone.
INT_PTR onDialogCommand(HWND dialog, WPARAM wParam)
{
    if (LOWORD(wParam) != IDOK)
        return FALSE;
    // A modal dialog is ended with EndDialog, not DestroyWindow. The 1 becomes the result of
    // DialogBoxParamW, which showDialog does not use.
    EndDialog(dialog, 1);
    return TRUE;
}

// What the open and the save dialog share: the first filter selected, the start folder
// of the settings, no default extension. The dialog works on a UTF-16 copy of name.
struct FileRequest {
    // Once prepared, this points into folder and name beside it, so a FileRequest must stay where
    // it is and not be copied until the dialog has returned.
    OPENFILENAMEW request;
    std::wstring folder;
    // Holds the proposed name on the way in and the chosen path on the way out.
    wchar_t name[kPathSize];
};

// Fills in all that both dialogs need except Flags, which the caller must set afterwards because
// the request is zeroed here. Filter and title are kept as pointers and must outlast the dialog.
void prepareFileRequest(FileRequest& file, const WindowState& state, const wchar_t* filter, const FilePath& name,
                        const wchar_t* title)
{
    file.folder = state.game.settings.dataDir;
    // copy returns how many characters it wrote, which is where the NUL belongs: "a.csv" puts it
    // at index 5. A longer name is cut at kPathSize - 1, so the NUL still fits; an empty one
    // proposes nothing.
    file.name[name.copy(file.name, kPathSize - 1)] = L'\0';
    file.request = {};
    file.request.lStructSize = sizeof file.request;
    file.request.hwndOwner = state.window;
    file.request.lpstrFilter = filter;
    // Filters count from 1; 0 would mean a custom filter, which is not given.
    file.request.nFilterIndex = 1;
    file.request.lpstrFile = file.name;
    // Counted in wide characters, not bytes.
    file.request.nMaxFile = kPathSize;
    file.request.lpstrInitialDir = file.folder.c_str();
    file.request.lpstrTitle = title;
}

// A dialog procedure returns FALSE for what it leaves to Windows' own dialog handling and does not
// call DefWindowProc. For WM_INITDIALOG the result decides the focus instead.
INT_PTR CALLBACK helpDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return onHelpInit(dialog, stateOfInit(lParam));
    case WM_COMMAND: return onDialogCommand(dialog, wParam);
    default: return FALSE;
    }
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return onAboutInit(dialog, stateOfInit(lParam));
    case WM_COMMAND: return onDialogCommand(dialog, wParam);
    default: return FALSE;
    }
}

// Runs one modal dialog from the template of that name. An owner without a record opens nothing.
void showDialog(WindowHandle owner, const wchar_t* name, DLGPROC procedure)
{
    WindowState* state = windowStateOf(static_cast<HWND>(owner));
    if (state == nullptr)
        return;
    // Returns only when the dialog has closed or could not be made, so the record stays valid
    // throughout and the icon can be released right after.
    DialogBoxParamW(state->instance, name, state->window, procedure, reinterpret_cast<LPARAM>(state));
    releaseSmallIcon(*state);
}

}  // namespace

void showHelp(WindowHandle owner)
{
    showDialog(owner, L"DIALOG_HELP", helpDialogProc);
}

void showAbout(WindowHandle owner)
{
    showDialog(owner, L"DIALOG_VERSION", aboutDialogProc);
}

// False when the user cancels, the dialog fails or the owner has no record; path is then left as
// it was.
bool chooseOpenFile(WindowHandle owner, FilePath& path)
{
    // Pairs of label and pattern, each ended by a NUL. The list needs a second NUL at its end,
    // which the literal's own terminator supplies.
    static const wchar_t filter[] = L"Sudoku files (*.csv; *.dat)\0*.csv;*.dat\0All files(*.*)\0*.*\0";
    WindowState* state = windowStateOf(static_cast<HWND>(owner));
    if (state == nullptr)
        return false;
    FileRequest file;
    prepareFileRequest(file, *state, filter, state->paths.open, L"Open Sudoku File");
    file.request.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&file.request))
        return false;
    // Remembered only after a choice, so that the next Load proposes this file and a cancel keeps
    // the earlier one.
    state->paths.open = file.name;
    path = file.name;
    return true;
}

// Proposes a name made from the level each time. The chosen path goes to the caller alone and
// leaves paths.open, the Load dialog's proposal, unchanged.
bool chooseSaveFile(WindowHandle owner, std::int32_t level, FilePath& path)
{
    static const wchar_t filter[] = L"Sudoku files (*.csv)\0*.csv\0All files(*.*)\0*.*\0";
    WindowState* state = windowStateOf(static_cast<HWND>(owner));
    if (state == nullptr)
        return false;
    FileRequest file;
    prepareFileRequest(file, *state, filter, asciiPath(puzzleFileName(level, 1)), L"Save Sudoku File");
    // No must-exist flag: saving is mostly to a new name.
    file.request.Flags = OFN_OVERWRITEPROMPT;
    // Zero means a cancel as well as an error; both leave path untouched.
    if (!GetSaveFileNameW(&file.request))
        return false;
    path = file.name;
    return true;
}
