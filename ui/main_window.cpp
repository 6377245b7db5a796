// Program entry, the main window with its menu, toolbar and status bar, and the close.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/command_line.h"
#include "game/commands.h"
#include "game/file_commands.h"
#include "game/game_flow.h"
#include "game/game_view.h"
#include "game/settings.h"
#include "resources/resource.h"
#include "ui/board_paint.h"
#include "ui/cell_entry.h"
#include "ui/screen_text.h"
#include "ui/window_state.h"

namespace {

constexpr const wchar_t* kClassName = L"SUDOKU_CLASS";
constexpr int kImageCount = 27;
constexpr int kImageWidth = 24;
constexpr int kImageHeight = 23;
// Posted to the main window before the message loop: load the file of the command line.
constexpr UINT kOpenStartFileMessage = WM_APP + 1;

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

void createStatusBar(WindowState& state)
{
    state.statusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "", state.window,
                                          IDC_STATUSBAR);
    int rightEdges[3] = {state.geometry.scaled(105), state.geometry.scaled(180), -1};
    SendMessageA(state.statusBar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rightEdges));
}

void createToolBar(WindowState& state)
{
    TBBUTTON buttons[] = {
        button(25, IDM_NEW, TBSTYLE_BUTTON),   button(22, IDM_LOAD, TBSTYLE_BUTTON),
        button(23, IDM_SAVE, TBSTYLE_BUTTON),  button(0, IDM_EXIT, TBSTYLE_BUTTON),
        button(12, IDM_MODE, TBSTYLE_CHECK),   button(1, IDM_RESTART, TBSTYLE_BUTTON),
        button(26, IDM_SOLVE, TBSTYLE_BUTTON), button(12, IDM_CLEAR, TBSTYLE_BUTTON),
        button(14, IDM_HINT, TBSTYLE_CHECK),   button(8, IDM_HELP, TBSTYLE_BUTTON),
        button(16, IDM_ABOUT, TBSTYLE_BUTTON),
    };
    state.toolBar = CreateToolbarEx(state.window, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, IDC_TOOLBAR,
                                    kImageCount, state.instance, IDB_TOOLBAR, buttons, 11, 0, 0, kImageWidth,
                                    kImageHeight, sizeof(TBBUTTON));
    TBBUTTON separator = button(0, 0, TBSTYLE_SEP);
    SendMessageA(state.toolBar, TB_INSERTBUTTONA, 4, reinterpret_cast<LPARAM>(&separator));
    SendMessageA(state.toolBar, TB_INSERTBUTTONA, 10, reinterpret_cast<LPARAM>(&separator));
}

// The record comes with the creation, and the window keeps it from its first message on:
// size and move messages of the creation already need it.
void onNcCreate(HWND window, LPARAM lParam)
{
    WindowState* state = static_cast<WindowState*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    state->window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
}

void trackWindowRect(WindowState& state)
{
    RECT rect;
    if (!GetWindowRect(state.window, &rect))
        return;
    WindowRect& kept = state.game.settings.window;
    kept.left = rect.left;
    kept.top = rect.top;
    kept.width = rect.right - rect.left;
    kept.height = rect.bottom - rect.top;
    if (state.game.debugMode) {
        printStatus(state.window, 2, "win_rect:%d,%d,%d,%d", static_cast<int>(kept.left), static_cast<int>(kept.top),
                    static_cast<int>(kept.width), static_cast<int>(kept.height));
    }
}

void onCreate(WindowState& state)
{
    createEntryBox(state);
    state.game.board = std::make_unique<Board>();
    state.game.view = state.window;
    InitCommonControls();
    createStatusBar(state);
    createToolBar(state);
    HMENU menu = GetMenu(state.window);
    CheckMenuItem(menu, IDM_MODE, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(menu, IDM_HINT, MF_BYCOMMAND | MF_UNCHECKED);
    RECT rect;
    GetWindowRect(state.toolBar, &rect);
    state.geometry.top = rect.bottom - rect.top + state.geometry.scaled(kBoardTopGap);
    DragAcceptFiles(state.window, TRUE);
}

void onSize(WindowState& state, WPARAM wParam, LPARAM lParam)
{
    SendMessageA(state.statusBar, WM_SIZE, wParam, lParam);
    SendMessageA(state.toolBar, WM_SIZE, wParam, lParam);
    trackWindowRect(state);
}

void onActivate(WindowState& state)
{
    printStatus(state.window, 0, "%s", modeText(state.game, state.game.gameMode).c_str());
}

void onClose(WindowState& state)
{
    if (showMessage(state.window, "本当に終了しますか？", kBoxConfirm) != kAnswerYes)
        return;
    // A second close request answered while this box was up has closed already.
    if (state.game.board == nullptr)
        return;
    writeSettings(state.game.settings);
    state.game.board.reset();
    state.game.view = nullptr;
    DestroyWindow(state.window);
}

// The tooltip loads its text from the string table itself. The main window is a Unicode
// window, so the toolbar asks in the W form; the A form is answered alike.
template <typename Info>
void setTooltipText(const WindowState& state, Info* info)
{
    info->hinst = state.instance;
    for (const Tooltip& tip : kTooltips) {
        if (tip.command == info->hdr.idFrom)
            info->lpszText = reinterpret_cast<decltype(info->lpszText)>(static_cast<ULONG_PTR>(tip.text));
    }
}

void onNotify(const WindowState& state, LPARAM lParam)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_NEEDTEXTW)
        setTooltipText(state, reinterpret_cast<NMTTDISPINFOW*>(lParam));
    else if (header->code == TTN_NEEDTEXTA)
        setTooltipText(state, reinterpret_cast<NMTTDISPINFOA*>(lParam));
}

void onCommandMessage(WindowState& state, WPARAM wParam)
{
    int id = LOWORD(wParam);
    // New and a start block the window while the solver works.
    bool longWork = id == IDM_NEW || id == IDM_MODE;
    HCURSOR previous = longWork ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
    onCommand(state.game, id);
    if (longWork)
        SetCursor(previous);
}

// A file dropped on the window loads as a file chosen in the Load dialog; of several,
// the first.
void onDropFiles(WindowState& state, HDROP drop)
{
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::vector<wchar_t> path(length + 1, L'\0');
    const bool named = length > 0 && DragQueryFileW(drop, 0, path.data(), length + 1) > 0;
    DragFinish(drop);
    if (named)
        openPuzzleFile(state.game, path.data());
}

void onOpenStartFile(WindowState& state)
{
    openPuzzleFile(state.game, state.startFile);
}

LRESULT handleMessage(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: onCreate(state); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_MOVE: trackWindowRect(state); return 0;
    case WM_SIZE: onSize(state, wParam, lParam); return 0;
    case WM_ACTIVATE: onActivate(state); return 0;
    case WM_PAINT: onPaint(state); return 0;
    case WM_CLOSE: onClose(state); return 0;
    case WM_NOTIFY: onNotify(state, lParam); return 0;
    case WM_COMMAND: onCommandMessage(state, wParam); return 0;
    case WM_LBUTTONDOWN: onLeftClick(state, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_RBUTTONDOWN: onRightClick(state, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_DROPFILES: onDropFiles(state, reinterpret_cast<HDROP>(wParam)); return 0;
    case kOpenStartFileMessage: onOpenStartFile(state); return 0;
    default: return DefWindowProcW(state.window, message, wParam, lParam);
    }
}

// The few messages before WM_NCCREATE (WM_GETMINMAXINFO) come before the record: the
// default procedure answers them.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        onNcCreate(window, lParam);
    WindowState* state = windowStateOf(window);
    if (state == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return handleMessage(*state, message, wParam, lParam);
}

// The screen's DPI, once: the program is declared DPI aware in its manifest.
std::int32_t screenDpi()
{
    HDC screen = GetDC(nullptr);
    const std::int32_t dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kLayoutDpi;
}

// The program's own path, however long; empty when the system cannot tell it.
FilePath programPath()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return FilePath();
        if (length < path.size())
            return FilePath(path.data(), length);
        path.resize(path.size() * 2);  // cut: the holder was too small
    }
}

void registerWindowClass(HINSTANCE instance)
{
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
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    // The window layer's record, for the whole run: it outlives the main window, whose
    // last messages still reach it.
    auto state = std::make_unique<WindowState>();
    state->instance = instance;
    state->game.settings = readSettings(programPath());
    state->game.debugMode = state->game.settings.debug;
    state->geometry.dpi = screenDpi();
    registerWindowClass(instance);

    const Settings& settings = state->game.settings;
    const BoardGeometry& geometry = state->geometry;
    HWND window = CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CLIENTEDGE, kClassName, toScreen(settings.title).c_str(),
                                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, settings.window.left,
                                  settings.window.top, geometry.scaled(settings.window.width),
                                  geometry.scaled(settings.window.height), nullptr, nullptr, instance, state.get());
    if (window == nullptr)
        return -1;

    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // A file given on the command line (as the shell's Open passes it) loads over the
    // shown window, so that its notices have the board behind them.
    const std::vector<std::wstring> arguments = commandLineArguments(GetCommandLineW());
    if (!arguments.empty()) {
        state->startFile = arguments.front();
        PostMessageA(window, kOpenStartFileMessage, 0, 0);
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
