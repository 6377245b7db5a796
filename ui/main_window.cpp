// Program entry, the main window with its menu, toolbar and status bar, and the close.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/command_line.h"
#include "game/commands.h"
#include "game/file_commands.h"
#include "game/game_view.h"
#include "game/settings.h"
#include "resources/resource.h"
#include "ui/board_geometry.h"
#include "ui/dpi.h"
#include "ui/main_window.h"
#include "ui/screen_text.h"

HWND mainWindowHandle = nullptr;
HINSTANCE programInstance = nullptr;
HWND statusBar = nullptr;
HWND toolBar = nullptr;

namespace {

constexpr const wchar_t* kClassName = L"SUDOKU_CLASS";
constexpr int kImageCount = 27;
constexpr int kImageWidth = 24;
constexpr int kImageHeight = 23;
// Posted to the main window before the message loop: load the file of the command line.
constexpr UINT kOpenStartFileMessage = WM_APP + 1;

// The one game, from the start to the close.
GameState game;

// The file named on the command line, loaded once the window is shown.
std::string startFile;

struct Tooltip {
    UINT_PTR command;
    int text;
};

constexpr Tooltip kTooltips[] = {
    {IDM_NEW, IDS_NEW},   {IDM_LOAD, IDS_LOAD},       {IDM_SAVE, IDS_SAVE},   {IDM_EXIT, IDS_EXIT},
    {IDM_MODE, IDS_MODE}, {IDM_RESTART, IDS_RESTART}, {IDM_SOLVE, IDS_SOLVE}, {IDM_CLEAR, IDS_CLEAR},
    {IDM_HINT, IDS_HINT}, {IDM_HELP, IDS_HELP},       {IDM_ABOUT, IDS_ABOUT},
};

TBBUTTON button(int image, int command, BYTE style)
{
    TBBUTTON b = {};
    b.iBitmap = image;
    b.idCommand = command;
    b.fsState = TBSTATE_ENABLED;
    b.fsStyle = style;
    return b;
}

void createStatusBar(HWND window)
{
    statusBar =
        CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "", window, IDC_STATUSBAR);
    int rightEdges[3] = {scaled(105), scaled(180), -1};
    SendMessageA(statusBar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rightEdges));
}

void createToolBar(HWND window)
{
    TBBUTTON buttons[] = {
        button(25, IDM_NEW, TBSTYLE_BUTTON),   button(22, IDM_LOAD, TBSTYLE_BUTTON),
        button(23, IDM_SAVE, TBSTYLE_BUTTON),  button(0, IDM_EXIT, TBSTYLE_BUTTON),
        button(12, IDM_MODE, TBSTYLE_CHECK),   button(1, IDM_RESTART, TBSTYLE_BUTTON),
        button(26, IDM_SOLVE, TBSTYLE_BUTTON), button(12, IDM_CLEAR, TBSTYLE_BUTTON),
        button(14, IDM_HINT, TBSTYLE_CHECK),   button(8, IDM_HELP, TBSTYLE_BUTTON),
        button(16, IDM_ABOUT, TBSTYLE_BUTTON),
    };
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(window, GWL_HINSTANCE));
    toolBar =
        CreateToolbarEx(window, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, IDC_TOOLBAR, kImageCount, instance,
                        IDB_TOOLBAR, buttons, 11, 0, 0, kImageWidth, kImageHeight, sizeof(TBBUTTON));
    TBBUTTON separator = button(0, 0, TBSTYLE_SEP);
    SendMessageA(toolBar, TB_INSERTBUTTONA, 4, reinterpret_cast<LPARAM>(&separator));
    SendMessageA(toolBar, TB_INSERTBUTTONA, 10, reinterpret_cast<LPARAM>(&separator));
}

void onCreate(HWND window)
{
    // Size and move messages of the creation already need the handle.
    mainWindowHandle = window;
    createEntryBox(window, game);
    game.board = new Board(window);
    InitCommonControls();
    createStatusBar(window);
    createToolBar(window);
    HMENU menu = GetMenu(window);
    CheckMenuItem(menu, IDM_MODE, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(menu, IDM_HINT, MF_BYCOMMAND | MF_UNCHECKED);
    RECT rect;
    GetWindowRect(toolBar, &rect);
    boardTop = rect.bottom - rect.top + scaled(kBoardTopGap);
    DragAcceptFiles(window, TRUE);
}

void onSize(WPARAM wParam, LPARAM lParam)
{
    SendMessageA(statusBar, WM_SIZE, wParam, lParam);
    SendMessageA(toolBar, WM_SIZE, wParam, lParam);
    trackWindowRect();
}

void onClose(HWND window)
{
    if (showMessage("本当に終了しますか？", kBoxConfirm) != kAnswerYes)
        return;
    // A second close request answered while this box was up has closed already.
    if (game.board == nullptr)
        return;
    settingsFile->writeInt("system", "win_left", win_left);
    settingsFile->writeInt("system", "win_top", win_top);
    delete game.board;
    game.board = nullptr;
    DestroyWindow(window);
}

// The tooltip loads its text from the string table itself. The main window is a Unicode
// window, so the toolbar asks in the W form; the A form is answered alike.
template <typename Info>
void setTooltipText(Info* info)
{
    info->hinst = programInstance;
    for (const Tooltip& tip : kTooltips) {
        if (tip.command == info->hdr.idFrom)
            info->lpszText = reinterpret_cast<decltype(info->lpszText)>(static_cast<ULONG_PTR>(tip.text));
    }
}

void onNotify(LPARAM lParam)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_NEEDTEXTW)
        setTooltipText(reinterpret_cast<NMTTDISPINFOW*>(lParam));
    else if (header->code == TTN_NEEDTEXTA)
        setTooltipText(reinterpret_cast<NMTTDISPINFOA*>(lParam));
}

void onCommandMessage(HWND window, WPARAM wParam)
{
    int id = LOWORD(wParam);
    // New and a start block the window while the solver works.
    bool longWork = id == IDM_NEW || id == IDM_MODE;
    HCURSOR previous = longWork ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
    onCommand(game, window, id);
    if (longWork)
        SetCursor(previous);
}

// A file dropped on the window loads as a file chosen in the Load dialog; of several,
// the first.
void onDropFiles(HWND window, HDROP drop)
{
    char path[MAX_PATH] = "";
    const bool named = DragQueryFileA(drop, 0, path, MAX_PATH) > 0;
    DragFinish(drop);
    if (named)
        openPuzzleFile(game, window, path);
}

void onOpenStartFile(HWND window)
{
    openPuzzleFile(game, window, startFile.c_str());
}

// The menu item's whole state is replaced.
void setMenuState(HWND window, int id, UINT state)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STATE;
    item.fState = state;
    SetMenuItemInfoA(GetMenu(window), id, FALSE, &item);
}

// Sets and clears the named bits of a toolbar button's state, keeping the others.
void changeButtonState(int id, LRESULT set, LRESULT clear)
{
    const LRESULT state = SendMessageA(toolBar, TB_GETSTATE, id, 0);
    if (state == -1)
        return;
    SendMessageA(toolBar, TB_SETSTATE, id, MAKELPARAM((state | set) & ~clear, 0));
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: onCreate(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_MOVE: trackWindowRect(); return 0;
    case WM_SIZE: onSize(wParam, lParam); return 0;
    case WM_ACTIVATE: printStatus(0, "%s", modeText(game, game.gameMode)); return 0;
    case WM_PAINT: onPaint(window, game); return 0;
    case WM_CLOSE: onClose(window); return 0;
    case WM_NOTIFY: onNotify(lParam); return 0;
    case WM_COMMAND: onCommandMessage(window, wParam); return 0;
    case WM_LBUTTONDOWN: onLeftClick(window, game, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_RBUTTONDOWN: onRightClick(window, game, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_DROPFILES: onDropFiles(window, reinterpret_cast<HDROP>(wParam)); return 0;
    case kOpenStartFileMessage: onOpenStartFile(window); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

void trackWindowRect()
{
    RECT rect;
    if (!GetWindowRect(mainWindowHandle, &rect))
        return;
    win_left = rect.left;
    win_top = rect.top;
    win_width = rect.right - rect.left;
    win_height = rect.bottom - rect.top;
    if (game.debugMode) {
        printStatus(2, "win_rect:%d,%d,%d,%d", static_cast<int>(win_left), static_cast<int>(win_top),
                    static_cast<int>(win_width), static_cast<int>(win_height));
    }
}

std::intptr_t printStatus(std::int32_t pane, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    wvsprintfA(text, format, args);
    va_end(args);
    const std::wstring shown = toScreen(text);
    return SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(shown.c_str()));
}

void setChecked(WindowHandle window, int id, bool on)
{
    setMenuState(static_cast<HWND>(window), id, on ? MFS_CHECKED : MFS_UNCHECKED);
    const LRESULT bits = TBSTATE_CHECKED | TBSTATE_PRESSED;
    changeButtonState(id, on ? bits : 0, on ? 0 : bits);
}

bool toggleCheck(WindowHandle window, int id)
{
    // The menu item decides; the button's checked bit is left as it is.
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STATE;
    GetMenuItemInfoA(GetMenu(static_cast<HWND>(window)), id, FALSE, &item);
    const bool nowChecked = (item.fState & MFS_CHECKED) == 0;
    setMenuState(static_cast<HWND>(window), id, nowChecked ? MFS_CHECKED : MFS_UNCHECKED);
    changeButtonState(id, nowChecked ? TBSTATE_PRESSED : 0, nowChecked ? 0 : TBSTATE_PRESSED);
    return nowChecked;
}

bool isChecked(int id)
{
    LRESULT state = SendMessageA(toolBar, TB_GETSTATE, id, 0);
    return state != -1 && (state & (TBSTATE_CHECKED | TBSTATE_PRESSED)) != 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    char programPath[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, programPath, MAX_PATH);
    game.debugMode = readStartupSettings(programPath);
    // Declared DPI aware in the manifest: the screen's own DPI, laid out once.
    HDC screen = GetDC(nullptr);
    setScreenDpi(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);

    // A Unicode window, so that its title and the texts it hands on read right on any code page.
    WNDCLASSW windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "SUDOKU_ICON");
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = L"MainMenu";
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CLIENTEDGE, kClassName, toScreen(windowTitle).c_str(),
                                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, win_left, win_top, scaled(win_width),
                                  scaled(win_height), nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return -1;
    mainWindowHandle = window;
    programInstance = instance;

    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // A file given on the command line (as the shell's Open passes it) loads over the
    // shown window, so that its notices have the board behind them.
    const std::vector<std::string> arguments = commandLineArguments(GetCommandLineA());
    if (!arguments.empty()) {
        startFile = arguments.front();
        PostMessageA(window, kOpenStartFileMessage, 0, 0);
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
