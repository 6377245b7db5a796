// Help and About dialogs, and the open and save file dialogs.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <string>

#include "game/game_view.h"
#include "game/puzzle_file.h"
#include "game/settings.h"
#include "resources/resource.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"

// The usage text of the help dialog, lines joined by CR LF.
extern const char helpText[];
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

char openFileName[kPathSize];  // the last chosen path, for the whole run
char saveFileName[kPathSize];  // the proposed name, set before every save dialog

// The small caption icon of the dialog that is open; released when it has closed.
HICON dialogIcon = nullptr;

void setSmallIcon(HWND dialog)
{
    dialogIcon = static_cast<HICON>(
        LoadImageA(programInstance, MAKEINTRESOURCEA(IDI_DIALOG), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(dialogIcon));
}

void releaseSmallIcon()
{
    if (dialogIcon != nullptr)
        DestroyIcon(dialogIcon);
    dialogIcon = nullptr;
}

// FALSE: no initial focus, so the help text does not come up selected.
INT_PTR onHelpInit(HWND dialog)
{
    SetDlgItemTextW(dialog, IDC_HELPTEXT, toScreen(helpText).c_str());
    setSmallIcon(dialog);
    return FALSE;
}

INT_PTR onAboutInit(HWND dialog)
{
    setSmallIcon(dialog);
    return FALSE;
}

// Only OK closes: the cancel command of the close box and Escape is left alone.
INT_PTR onDialogCommand(HWND dialog, WPARAM wParam)
{
    if (LOWORD(wParam) != IDOK)
        return FALSE;
    EndDialog(dialog, 1);
    return TRUE;
}

// What the open and the save dialog share: the first filter selected, the start folder
// dataDir, no default extension. The dialog works on a UTF-16 copy of name.
struct FileRequest {
    OPENFILENAMEW request;
    std::wstring folder;
    wchar_t name[kPathSize];
};

void prepareFileRequest(FileRequest& file, WindowHandle owner, const wchar_t* filter, const char* name,
                        const wchar_t* title)
{
    file.folder = pathToScreen(dataDir);
    const std::wstring wideName = pathToScreen(name);
    file.name[wideName.copy(file.name, kPathSize - 1)] = L'\0';
    file.request = {};
    file.request.lStructSize = sizeof file.request;
    file.request.hwndOwner = static_cast<HWND>(owner);
    file.request.lpstrFilter = filter;
    file.request.nFilterIndex = 1;
    file.request.lpstrFile = file.name;
    file.request.nMaxFile = kPathSize;
    file.request.lpstrInitialDir = file.folder.c_str();
    file.request.lpstrTitle = title;
}

}  // namespace

INT_PTR CALLBACK helpDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return onHelpInit(dialog);
    case WM_COMMAND: return onDialogCommand(dialog, wParam);
    default: return FALSE;
    }
}

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return onAboutInit(dialog);
    case WM_COMMAND: return onDialogCommand(dialog, wParam);
    default: return FALSE;
    }
}

void showHelp(WindowHandle owner)
{
    DialogBoxParamW(programInstance, L"DIALOG_HELP", static_cast<HWND>(owner), helpDialogProc, 0);
    releaseSmallIcon();
}

void showAbout(WindowHandle owner)
{
    DialogBoxParamW(programInstance, L"DIALOG_VERSION", static_cast<HWND>(owner), aboutDialogProc, 0);
    releaseSmallIcon();
}

const char* chooseOpenFile(WindowHandle owner)
{
    static const wchar_t filter[] = L"Sudoku files (*.csv; *.dat)\0*.csv;*.dat\0All files(*.*)\0*.*\0";
    FileRequest file;
    prepareFileRequest(file, owner, filter, openFileName, L"Open Sudoku File");
    file.request.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&file.request))
        return nullptr;
    pathFromScreen(file.name, openFileName, sizeof openFileName);
    return openFileName;
}

const char* chooseSaveFile(WindowHandle owner, std::int32_t level)
{
    static const wchar_t filter[] = L"Sudoku files (*.csv)\0*.csv\0All files(*.*)\0*.*\0";
    std::snprintf(saveFileName, sizeof saveFileName, "%s", puzzleFileName(level, 1).c_str());
    FileRequest file;
    prepareFileRequest(file, owner, filter, saveFileName, L"Save Sudoku File");
    // No must-exist flag: saving is mostly to a new name.
    file.request.Flags = OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameW(&file.request))
        return nullptr;
    pathFromScreen(file.name, saveFileName, sizeof saveFileName);
    return saveFileName;
}
