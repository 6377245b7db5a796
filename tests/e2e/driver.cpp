// Drives the running game for the end-to-end tests. Reads one command per line
// on stdin and answers each with one line on stdout: "ok ..." or "err ...".
// Texts travel as hex of their CP932 bytes ("-" for an empty text), or of
// their UTF-8 bytes after "texts utf8" (for paths with letters that CP932
// lacks); window handles and numbers as decimal. Every action waits until the
// game is idle. Texts are read and written through the W calls and converted
// from and to the wire's encoding here, so that they are what the screen shows
// whatever the code page of the system (a text handed to an ANSI call on a
// system of another code page reads back as the mojibake the user would see).
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "probe.h"

namespace {

const char* const kMainClass = "SUDOKU_CLASS";
const int kStatusBarId = 2500;
const int kToolBarId = 2510;
// A dialog counts as a message box when its child with this id is a Static control; the same child
// supplies the text of the box.
const int kMessageTextId = 0xFFFF;
const int kFileNameComboId = 0x47C;
const int kFileNameEditId = 0x480;
// Limits the wait for a probe's reply. It is longer than kSendTimeoutMs, the limit for one sent
// message, because the game may have work queued before it gets to the probe.
const DWORD kIdleTimeoutMs = 20000;
const UINT kSendTimeoutMs = 5000;

// The game that the driver is attached to. wait_main replaces the whole record; nothing clears it
// when the game ends, so "alive" and "wait_exit" still have their process handle after the window
// is gone.
struct Game {
    HWND main = nullptr;
    DWORD pid = 0;
    DWORD thread = 0;
    HANDLE process = nullptr;
    HHOOK hook = nullptr;
    // Zero until wait_main has registered it; probe refuses to run before that.
    UINT probeMessage = 0;
    int seq = 0;
};

Game game;
std::string answer;
// The encoding of texts on the wire: 932, or CP_UTF8 after "texts utf8".
UINT wireCodePage = 932;

using Args = std::vector<std::string>;

// ---- answers

void ok(const std::string& rest = std::string())
{
    answer = rest.empty() ? "ok" : "ok " + rest;
}

void fail(const std::string& why)
{
    answer = "err " + why;
}

std::string num(long long v)
{
    return std::to_string(v);
}

std::string handle(HWND h)
{
    // Written in decimal, which toHwnd turns back into the same handle when a later command names
    // the window.
    return std::to_string(reinterpret_cast<unsigned long>(h));
}

std::string hex(const std::string& text)
{
    // split drops empty words, so an empty text needs a visible sign to keep its place in the
    // line.
    if (text.empty())
        return "-";
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because CP932 text has bytes above 0x7F: 0x83 gives indexes
    // 8 and 3, while a signed char would index before the table.
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Undoes hex. Returns false for an odd number of digits or a character that is no hex digit; out
// may then hold the bytes decoded so far.
bool unhex(const std::string& in, std::string& out)
{
    out.clear();
    if (in == "-")
        return true;
    if (in.size() % 2)
        return false;
    for (size_t i = 0; i < in.size(); i += 2) {
        char pair[3] = {in[i], in[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(pair, &end, 16);
        // strtol stops at the first character it cannot use, so for "4G" end points at the G and
        // the pair is refused.
        if (*end)
            return false;
        out += static_cast<char>(v);
    }
    return true;
}

long toLong(const std::string& s)
{
    // Base 0 accepts decimal as well as 0x-prefixed hex, and reads a leading 0 as octal. Text that
    // is no number gives 0.
    return std::strtol(s.c_str(), nullptr, 0);
}

HWND toHwnd(const std::string& s)
{
    if (s == "main")
        return game.main;
    return reinterpret_cast<HWND>(std::strtoul(s.c_str(), nullptr, 0));
}

// ---- windows

std::string className(HWND h)
{
    char buf[256] = {0};
    GetClassNameA(h, buf, sizeof buf);
    return buf;
}

std::string toWire(const wchar_t* text)
{
    int length = WideCharToMultiByte(wireCodePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return std::string();
    std::vector<char> out(length, 0);
    WideCharToMultiByte(wireCodePage, 0, text, -1, out.data(), length, nullptr, nullptr);
    return std::string(out.data());
}

std::wstring fromWire(const std::string& text)
{
    int length = MultiByteToWideChar(wireCodePage, 0, text.c_str(), -1, nullptr, 0);
    if (length <= 1)
        return std::wstring();
    std::vector<wchar_t> out(length, 0);
    MultiByteToWideChar(wireCodePage, 0, text.c_str(), -1, out.data(), length);
    return std::wstring(out.data());
}

std::string windowText(HWND h)
{
    std::vector<wchar_t> buf(65536, 0);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(h, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &result))
        return std::string();
    return toWire(buf.data());
}

// The caption of a top-level window (no message to a window that may be busy).
std::string captionText(HWND h)
{
    wchar_t buf[512] = {0};
    GetWindowTextW(h, buf, 512);
    return toWire(buf);
}

// The return value tells whether the message was delivered and answered in time; the window's own
// reply comes back in result, so a reply of 0 is not mistaken for a failure.
bool sendTimeout(HWND h, UINT msg, WPARAM wp, LPARAM lp, DWORD_PTR& result)
{
    return SendMessageTimeoutA(h, msg, wp, lp, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) != 0;
}

bool gamePid(HWND h)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    return pid == game.pid;
}

HWND childById(HWND parent, int id)
{
    return GetDlgItem(parent, id);
}

// Finds the Edit control directly under the main window whose control id is 0. It is looked up
// anew on each call, so no handle is kept that could go stale; null means there is none.
HWND entryBox()
{
    for (HWND h = FindWindowExA(game.main, nullptr, "Edit", nullptr); h;
         h = FindWindowExA(game.main, h, "Edit", nullptr))
        if (GetDlgCtrlID(h) == 0)
            return h;
    return nullptr;
}

RECT rectInClientOf(HWND h, HWND parent)
{
    RECT r;
    GetWindowRect(h, &r);
    // A RECT is laid out as two POINTs, so mapping 2 points converts both corners.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// ---- probes answered by the hook inside the game thread

bool probe(int op, int arg, DWORD timeoutMs, WPARAM& result)
{
    // Works by a round trip: a tagged message is posted to the main window, and the reply arrives
    // in this thread's own queue with the same tag and the result in wParam. False means no reply,
    // and result is then left alone.
    if (!game.main || !game.probeMessage)
        return false;
    // The number runs from 0 to 255 and then starts again. It sets this probe's tag apart from
    // recent ones, so that a late reply to a probe that timed out is not taken for this one.
    game.seq = (game.seq + 1) & 0xFF;
    LPARAM tag = probeTag(op, game.seq, arg);
    MSG msg;
    // Throws away replies left over from probes that had already given up.
    while (PeekMessageA(&msg, nullptr, WM_APP + 1, WM_APP + 1, PM_REMOVE)) {
    }
    // Being posted, the probe queues behind the messages posted to the game before it, which is
    // what lets a reply stand for "those have been taken". The thread id names the queue that the
    // reply must go to.
    if (!PostMessageA(game.main, game.probeMessage, GetCurrentThreadId(), tag))
        return false;
    DWORD start = GetTickCount();
    for (;;) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message posted to a thread rather than a window has a null hwnd. Other messages
            // fetched here are dropped, since the driver has no windows of its own.
            if (msg.message == WM_APP + 1 && msg.hwnd == nullptr && msg.lParam == tag) {
                result = msg.wParam;
                return true;
            }
        }
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 0x20, or 32 ms.
        DWORD waited = GetTickCount() - start;
        if (waited >= timeoutMs || !IsWindow(game.main))
            return false;
        // Waits in slices of at most 100 ms, so that a main window that disappears is noticed soon
        // instead of after the full timeout. With 19950 of 20000 ms gone the last slice is 50.
        DWORD slice = timeoutMs - waited < 100 ? timeoutMs - waited : 100;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, slice, QS_POSTMESSAGE);
    }
}

// A game whose main window is gone (closing, closed) has nothing left to wait for.
bool idle(DWORD timeoutMs = kIdleTimeoutMs)
{
    WPARAM ignored;
    // The IsWindow test turns a probe that failed because the window closed into success, so
    // commands that end the game do not report an error.
    return probe(PROBE_IDLE, 0, timeoutMs, ignored) || !IsWindow(game.main);
}

// The answer of a command that ends when the game has taken what was posted.
void okWhenIdle(const std::string& rest = std::string(), DWORD timeoutMs = kIdleTimeoutMs)
{
    if (idle(timeoutMs))
        ok(rest);
    else
        fail("game not idle");
}

// On failure the error answer is already written, so a caller just returns. On success no answer
// is set and the caller must call ok itself.
bool postAndIdle(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (!PostMessageA(h, msg, wp, lp)) {
        fail("post failed");
        return false;
    }
    if (!idle()) {
        fail("game not idle");
        return false;
    }
    return true;
}

// ---- message boxes and dialogs

struct Found {
    // Empty matches any caption; otherwise the caption must be equal as CP932 bytes.
    std::string caption;
    bool messageBoxOnly = true;
    std::vector<HWND> hits;
};

BOOL CALLBACK collectDialogs(HWND h, LPARAM lp)
{
    Found* f = reinterpret_cast<Found*>(lp);
    // "#32770" is the window class of standard dialogs, message boxes included. Dialogs of other
    // processes are skipped by process id. Returning TRUE goes on to the next window.
    if (!IsWindowVisible(h) || !gamePid(h) || className(h) != "#32770")
        return TRUE;
    if (f->messageBoxOnly) {
        // Other dialogs share the class, so a message box is told by its Static text control.
        HWND text = childById(h, kMessageTextId);
        if (!text || className(text) != "Static")
            return TRUE;
    }
    if (!f->caption.empty()) {
        if (f->caption != captionText(h))
            return TRUE;
    }
    f->hits.push_back(h);
    return TRUE;
}

std::vector<HWND> findDialogs(bool messageBoxOnly, const std::string& caption)
{
    Found f;
    f.messageBoxOnly = messageBoxOnly;
    f.caption = caption;
    // EnumWindows calls back before it returns, so the pointer to the local f stays valid
    // throughout. The hits come in the order of the windows, topmost first.
    EnumWindows(collectDialogs, reinterpret_cast<LPARAM>(&f));
    return f.hits;
}

// Searches before it checks the time, so a timeout of 0 still looks once. Returns the topmost
// match, or null when the time is up.
HWND waitDialog(bool messageBoxOnly, const std::string& caption, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        std::vector<HWND> hits = findDialogs(messageBoxOnly, caption);
        if (!hits.empty())
            return hits.front();
        if (GetTickCount() - start >= timeoutMs)
            return nullptr;
        Sleep(10);
    }
}

// Carries the handle out of the EnumChildWindows callback; null means that no visible icon was
// found.
struct IconFind {
    HWND icon = nullptr;
};

BOOL CALLBACK findIconStatic(HWND h, LPARAM lp)
{
    LONG style = GetWindowLongA(h, GWL_STYLE);
    // The kind of a Static control is a number in the low style bits, not a flag, so it is masked
    // and compared as a whole.
    if (className(h) == "Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(h)) {
        DWORD_PTR icon = 0;
        // A control without a picture replies 0 and is passed over; the first one with an icon
        // ends the enumeration.
        if (sendTimeout(h, STM_GETICON, 0, 0, icon) && icon) {
            reinterpret_cast<IconFind*>(lp)->icon = h;
            return FALSE;
        }
    }
    return TRUE;
}

// Colour class of the icon picture: "question" when blue dominates,
// "warning" when yellow does; names what Wine's stock icons look like.
std::string iconKind(HWND icon)
{
    // Read from the screen: the box is on top, and a foreign child's own DC
    // does not give its pixels under Wine.
    RECT r;
    GetWindowRect(icon, &r);
    HDC dc = GetDC(nullptr);
    int blue = 0, yellow = 0, red = 0;
    // Every second pixel in both directions is enough for a majority: a 32 by 32 icon gives 256
    // samples.
    for (int y = r.top; y < r.bottom; y += 2)
        for (int x = r.left; x < r.right; x += 2) {
            // The ranges do not overlap, and white, grey and black fall into none of them. For
            // example (0, 0, 255) counts as blue, (255, 255, 0) as yellow and (200, 0, 0) as red.
            COLORREF c = GetPixel(dc, x, y);
            int R = GetRValue(c), G = GetGValue(c), B = GetBValue(c);
            if (B > 150 && R < 120 && G < 200)
                ++blue;
            else if (R > 180 && G > 150 && B < 110)
                ++yellow;
            else if (R > 170 && G < 90 && B < 90)
                ++red;
        }
    ReleaseDC(nullptr, dc);
    // A colour must beat both others to win. With blue and yellow equal, some red gives "error"
    // and no red gives "other".
    if (yellow > blue && yellow > red)
        return "warning";
    if (blue > yellow && blue > red)
        return "question";
    if (red > 0)
        return "error";
    return "other";
}

// Builds six words: handle, caption, text, button ids, icon kind and owner. Caption and text are
// in hex and the empty ones are "-", so the words keep their positions.
std::string describeBox(HWND box)
{
    std::string caption = captionText(box);
    std::string text = windowText(childById(box, kMessageTextId));
    std::string buttons;
    // The order of this table, not the layout of the box, fixes the order of the list: a Yes/No
    // box gives "6,7".
    static const int ids[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO};
    for (int id : ids) {
        HWND b = childById(box, id);
        if (b && IsWindowVisible(b))
            buttons += (buttons.empty() ? "" : ",") + num(id);
    }
    IconFind icon;
    EnumChildWindows(box, findIconStatic, reinterpret_cast<LPARAM>(&icon));
    std::string iconText = icon.icon ? iconKind(icon.icon) : "none";
    return handle(box) + " " + hex(caption) + " " + hex(text) + " " + (buttons.empty() ? "-" : buttons) +
           " " + iconText + " " + handle(GetWindow(box, GW_OWNER));
}

// The file name field of the standard open and save dialogs.
HWND fileNameEdit(HWND dialog)
{
    // The control with the combo id may be the edit itself, a combo box with the edit inside, or a
    // wrapper around such a combo box. Each form is tried before the plain edit id; null means the
    // dialog has no such field.
    HWND field = childById(dialog, kFileNameComboId);
    if (field) {
        std::string cls = className(field);
        if (cls == "Edit")
            return field;
        HWND inner = FindWindowExA(field, nullptr, "Edit", nullptr);
        if (!inner) {
            HWND combo = FindWindowExA(field, nullptr, "ComboBox", nullptr);
            if (combo)
                inner = FindWindowExA(combo, nullptr, "Edit", nullptr);
        }
        if (inner)
            return inner;
    }
    return childById(dialog, kFileNameEditId);
}

// ---- keys

bool keyFor(const std::string& name, UINT& vk, char& ch)
{
    // Gives the virtual key and the character that the key types. Digit keys have their ASCII
    // codes as virtual keys, so one value serves for both.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        vk = name[0];
        ch = name[0];
    } else if (name.size() == 4 && name.compare(0, 3, "num") == 0 && name[3] >= '0' && name[3] <= '9') {
        // "num7" becomes VK_NUMPAD7 but types the same character as "7".
        vk = VK_NUMPAD0 + (name[3] - '0');
        ch = name[3];
    } else if (name == "ret") {
        vk = VK_RETURN;
        ch = '\r';
    } else if (name == "esc") {
        vk = VK_ESCAPE;
        ch = 0x1B;
    } else if (name == "bs") {
        vk = VK_BACK;
        ch = 0x08;
    } else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        // Virtual keys of letters are the upper-case ASCII codes: "c" gives key 0x43 and character
        // 'c'.
        vk = 'A' + (name[0] - 'a');
        ch = name[0];
    } else if (name == "tab") {
        vk = VK_TAB;
        ch = '\t';
    } else if (name == "space") {
        vk = VK_SPACE;
        ch = ' ';
    } else {
        // Keys that make no character.
        static const struct {
            const char* name;
            UINT vk;
        } plain[] = {{"end", VK_END}, {"home", VK_HOME}, {"left", VK_LEFT}, {"right", VK_RIGHT},
                     {"up", VK_UP},   {"down", VK_DOWN}, {"del", VK_DELETE}};
        for (const auto& key : plain)
            if (name == key.name) {
                vk = key.vk;
                // A zero character tells pressKey that no WM_CHAR belongs to this key.
                ch = 0;
                return true;
            }
        return false;
    }
    return true;
}

// These keys share their scan codes with keys of the numeric pad; the extended flag in the key
// data tells the two apart.
bool extendedKey(UINT vk)
{
    switch (vk) {
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE: return true;
    default: return false;
    }
}

LPARAM keyData(UINT vk, bool up)
{
    // Packs the lParam of a key message: repeat count 1 in the low word and the scan code from bit
    // 16. Return, scan code 0x1C, gives 0x001C0001 for the key-down.
    LPARAM lp = 1 | (static_cast<LPARAM>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16);
    if (extendedKey(vk))
        lp |= 1 << 24;
    // A key-up reports that the key was down before (bit 30) and is being released (bit 31), so
    // Return becomes 0xC01C0001.
    if (up)
        lp |= (1u << 30) | (1u << 31);
    return lp;
}

// A key as the game's loop sees it: the key-down goes through TranslateMessage
// there; only when that produced no character is the character posted here.
bool pressKey(HWND target, const std::string& name)
{
    UINT vk;
    char ch;
    if (!keyFor(name, vk, ch)) {
        fail("unknown key " + name);
        return false;
    }
    // The counts before and after the key-down show whether the game's own loop made a character
    // from it.
    WPARAM before = 0, after = 0;
    if (!probe(PROBE_CHAR_COUNT, 0, kIdleTimeoutMs, before)) {
        fail("game not answering");
        return false;
    }
    if (!postAndIdle(target, WM_KEYDOWN, vk, keyData(vk, false)))
        return false;
    // Counted only once the game is idle again. A count taken sooner could miss a character still
    // on its way, which would then be entered twice.
    if (!probe(PROBE_CHAR_COUNT, 0, kIdleTimeoutMs, after)) {
        fail("game not answering");
        return false;
    }
    // Keys without a character skip this, and so does a key whose character has already been
    // counted.
    if (ch && after == before &&
        !postAndIdle(target, WM_CHAR, static_cast<unsigned char>(ch), keyData(vk, false)))
        return false;
    return postAndIdle(target, WM_KEYUP, vk, keyData(vk, true));
}

// ---- commands

bool need(const Args& a, size_t n)
{
    if (a.size() < n + 1) {
        fail("missing argument");
        return false;
    }
    static const char* const withoutGame[] = {"wait_main", "verinfo", "texts", "warm", "quit"};
    bool gameless = false;
    for (const char* name : withoutGame)
        gameless = gameless || a[0] == name;
    if (!game.main && !gameless) {
        fail("no game window");
        return false;
    }
    return true;
}

// Attaches the driver: finds the visible main window, opens its process, hooks its thread and
// checks that a probe is answered. The other commands that deal with the game depend on what is
// stored here.
void cmdWaitMain(const Args& a)
{
    DWORD timeout = a.size() > 1 ? toLong(a[1]) : 10000;
    DWORD start = GetTickCount();
    HWND h = nullptr;
    for (;;) {
        // Searches by class alone, so the title of the window does not matter.
        h = FindWindowA(kMainClass, nullptr);
        if (h && IsWindowVisible(h))
            break;
        if (GetTickCount() - start >= timeout) {
            fail("timeout");
            return;
        }
        Sleep(10);
    }
    // Starts from an empty record, so that no field of an earlier game survives.
    game = Game();
    game.main = h;
    game.thread = GetWindowThreadProcessId(h, &game.pid);
    // Waiting for the exit needs SYNCHRONIZE, the exit code needs the query right, and the VM
    // rights serve the buffers that cmdStatus and controlRect place in the game's memory.
    game.process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                   PROCESS_VM_READ | PROCESS_VM_WRITE,
                               FALSE, game.pid);
    // Registering a name gives the same message number to each process that registers it, so
    // driver and hook can agree on it without a fixed number.
    game.probeMessage = RegisterWindowMessageA(PROBE_MESSAGE_NAME);

    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = std::strrchr(path, '\\');
    // Cuts the path after the last backslash, so the DLL is loaded from the directory of the
    // driver, whatever the current directory is.
    if (slash)
        slash[1] = 0;
    std::strcat(path, "numpl-e2e-hook.dll");
    HMODULE dll = LoadLibraryA(path);
    HOOKPROC proc =
        dll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, "probeHook"))) : nullptr;
    if (!proc) {
        fail("hook dll not loaded");
        return;
    }
    // A hook on a thread of another process must live in a DLL, which the system loads into that
    // process. WH_GETMESSAGE runs it whenever that thread takes a message from its queue.
    game.hook = SetWindowsHookExA(WH_GETMESSAGE, proc, dll, game.thread);
    if (!game.hook) {
        fail("hook not set");
        return;
    }
    // The first round trip shows that the hook really answers before the command reports success.
    if (!idle()) {
        fail("game not idle");
        return;
    }
    ok(handle(h) + " " + num(game.pid));
}

void cmdTitle(const Args& a)
{
    HWND h = a.size() > 1 ? toHwnd(a[1]) : game.main;
    ok(hex(captionText(h)));
}

void cmdClient(const Args&)
{
    // Answers the screen position of the client area's top left corner, then its size. A client
    // rectangle starts at 0, 0, so right and bottom are width and height.
    POINT p = {0, 0};
    ClientToScreen(game.main, &p);
    RECT r;
    GetClientRect(game.main, &r);
    ok(num(p.x) + " " + num(p.y) + " " + num(r.right) + " " + num(r.bottom));
}

void cmdWinRect(const Args& a)
{
    HWND h = a.size() > 1 ? toHwnd(a[1]) : game.main;
    RECT r;
    if (!GetWindowRect(h, &r)) {
        fail("no window");
        return;
    }
    ok(num(r.left) + " " + num(r.top) + " " + num(r.right) + " " + num(r.bottom));
}

void cmdChildRect(const Args& a)
{
    HWND h = childById(game.main, toLong(a[1]));
    if (!h) {
        fail("no child");
        return;
    }
    RECT r = rectInClientOf(h, game.main);
    ok(num(r.left) + " " + num(r.top) + " " + num(r.right) + " " + num(r.bottom));
}

constexpr SIZE_T kRemoteTextSize = 4096;  // UTF-16 units of a text read from the game

// Sends a message whose lParam is a text holder in the game's memory, which the game
// fills with UTF-16, and reads the text back: zero-terminated in text, the message's
// answer in result.
bool remoteText(HWND to, UINT message, WPARAM wParam, std::vector<wchar_t>& text, DWORD_PTR& result)
{
    const SIZE_T size = kRemoteTextSize * sizeof(wchar_t);
    void* remote = VirtualAllocEx(game.process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (!remote)
        return false;
    text.assign(kRemoteTextSize, 0);
    SIZE_T done = 0;
    WriteProcessMemory(game.process, remote, text.data(), size, &done);
    const bool sent = SendMessageTimeoutW(to, message, wParam, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                          kSendTimeoutMs, &result) != 0;
    const bool read = ReadProcessMemory(game.process, remote, text.data(), size - sizeof(wchar_t), &done);
    VirtualFreeEx(game.process, remote, 0, MEM_RELEASE);
    return sent && read;
}

void cmdStatus(const Args& a)
{
    HWND bar = childById(game.main, kStatusBarId);
    if (!bar) {
        fail("no status bar");
        return;
    }
    std::vector<wchar_t> text;
    DWORD_PTR result = 0;
    if (!remoteText(bar, SB_GETTEXTW, toLong(a[1]), text, result)) {
        fail("SB_GETTEXTW");
        return;
    }
    ok(hex(toWire(text.data())));
}

// The rectangle of a status-bar pane, in client pixels of the main window.
// Answers the rectangle that a control's message (SB_GETRECT, TB_GETRECT) writes into
// the game's memory, in the main window's client area.
void controlRect(int controlId, UINT message, WPARAM which, const char* what)
{
    HWND control = childById(game.main, controlId);
    // A missing control leaves remote null, so one test covers both that and a failed allocation.
    void* remote =
        control ? VirtualAllocEx(game.process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE) : nullptr;
    if (!remote) {
        fail(std::string(what) + ": no such control");
        return;
    }
    RECT r = {};
    SIZE_T done = 0;
    DWORD_PTR result = 0;
    // These messages reply 0 when they have no rectangle to give, as for a pane index or command
    // id that the control does not know.
    bool sent = sendTimeout(control, message, which, reinterpret_cast<LPARAM>(remote), result) && result;
    bool read = ReadProcessMemory(game.process, remote, &r, sizeof r, &done);
    VirtualFreeEx(game.process, remote, 0, MEM_RELEASE);
    if (!sent || !read) {
        fail(what);
        return;
    }
    // The control answers in its own client coordinates; mapping both corners makes them
    // comparable with the points that lpress and click take.
    MapWindowPoints(control, game.main, reinterpret_cast<POINT*>(&r), 2);
    ok(num(r.left) + " " + num(r.top) + " " + num(r.right) + " " + num(r.bottom));
}

void cmdPaneRect(const Args& a)
{
    controlRect(kStatusBarId, SB_GETRECT, toLong(a[1]), "SB_GETRECT");
}

// A toolbar button, by its command id.
void cmdButtonRect(const Args& a)
{
    controlRect(kToolBarId, TB_GETRECT, toLong(a[1]), "TB_GETRECT");
}

void cmdCommand(const Args& a)
{
    // No else branch is needed, since postAndIdle has already written the error.
    if (postAndIdle(game.main, WM_COMMAND, MAKEWPARAM(toLong(a[1]), 0), 0))
        ok();
}

// Posts only: for commands whose end the caller waits for by other means.
void cmdCommandNoWait(const Args& a)
{
    if (PostMessageA(game.main, WM_COMMAND, MAKEWPARAM(toLong(a[1]), 0), 0))
        ok();
    else
        fail("post failed");
}

// A left or right button going down and up at a client point of the window.
bool postPress(HWND target, LPARAM at, bool right)
{
    // The button flag accompanies the down message only, because at the up message the button is
    // no longer held. If the first post fails, the second is not tried.
    return PostMessageA(target, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON,
                        at) &&
           PostMessageA(target, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
}

void cmdPress(const Args& a, bool right)
{
    // Goes to the main window even when a child lies at that point; cmdClick is the one that picks
    // the child.
    if (!postPress(game.main, MAKELPARAM(toLong(a[1]), toLong(a[2])), right)) {
        fail("post failed");
        return;
    }
    okWhenIdle();
}

// Answers visibility, position, size and text, in that order. A hidden box is still described,
// with 0 as its first number.
void cmdEntry(const Args&)
{
    HWND box = entryBox();
    if (!box) {
        fail("no entry box");
        return;
    }
    RECT r = rectInClientOf(box, game.main);
    ok(num(IsWindowVisible(box) ? 1 : 0) + " " + num(r.left) + " " + num(r.top) + " " +
       num(r.right - r.left) + " " + num(r.bottom - r.top) + " " + hex(windowText(box)));
}

// Clicks into the entry box near its right end, as a user would to type
// there; answers whether the box now has the keyboard focus.
void cmdEntryFocus(const Args&)
{
    HWND box = entryBox();
    if (!box) {
        fail("no entry box");
        return;
    }
    RECT r;
    GetClientRect(box, &r);
    // Two pixels in from the right edge and half way down: a box of 30 by 20 is clicked at 28, 10.
    // A box too narrow for that is clicked at its left edge.
    LPARAM at = MAKELPARAM(r.right > 2 ? r.right - 2 : 0, r.bottom / 2);
    if (!PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, at) || !PostMessageA(box, WM_LBUTTONUP, 0, at)) {
        fail("post failed");
        return;
    }
    WPARAM focus = 0;
    // The focus window is known to the thread that owns it, so it is asked for through the hook,
    // and only after the click has been handled.
    if (!idle() || !probe(PROBE_FOCUS, 0, kIdleTimeoutMs, focus)) {
        fail("game not idle");
        return;
    }
    ok(num(reinterpret_cast<HWND>(focus) == box ? 1 : 0));
}

void cmdEntrySel(const Args& a)
{
    HWND box = entryBox();
    DWORD_PTR r = 0;
    // With two numbers the selection is set first. The selection is read back in either case, so
    // the answer shows what the control made of the request.
    if (a.size() > 2 && !sendTimeout(box, EM_SETSEL, toLong(a[1]), toLong(a[2]), r)) {
        fail("EM_SETSEL");
        return;
    }
    if (!sendTimeout(box, EM_GETSEL, 0, 0, r)) {
        fail("EM_GETSEL");
        return;
    }
    // EM_GETSEL packs start and end into one value: 0x00030001 answers "1 3".
    ok(num(LOWORD(r)) + " " + num(HIWORD(r)));
}

void cmdFocus(const Args&)
{
    WPARAM focus = 0;
    if (probe(PROBE_FOCUS, 0, kIdleTimeoutMs, focus))
        ok(handle(reinterpret_cast<HWND>(focus)));
    else
        fail("game not answering");
}

void cmdKeys(const Args& a)
{
    HWND target = entryBox();
    // "keys 5 ret" types into the entry box, while "keys to HWND esc" names the window and so has
    // its first key at index 3.
    size_t first = 1;
    if (a.size() > 2 && a[1] == "to") {
        target = toHwnd(a[2]);
        first = 3;
    }
    if (!target) {
        fail("no target");
        return;
    }
    // Stops at the first key that fails and keeps the error that pressKey wrote; the keys before
    // it have already taken effect.
    for (size_t i = first; i < a.size(); ++i)
        if (!pressKey(target, a[i]))
            return;
    ok();
}

// Waits for a message box of the game; with a text given, for one showing it.
void cmdWaitBox(const Args& a)
{
    DWORD timeout = a.size() > 1 ? toLong(a[1]) : 5000;
    std::string text;
    if (a.size() > 2 && !unhex(a[2], text)) {
        fail("bad hex");
        return;
    }
    DWORD start = GetTickCount();
    for (;;) {
        // The boxes are listed anew on each round, since one may open or close meanwhile. Without
        // a text, or with "-", the topmost box is taken.
        for (HWND box : findDialogs(true, std::string()))
            if (text.empty() || windowText(childById(box, kMessageTextId)) == text) {
                ok(describeBox(box));
                return;
            }
        if (GetTickCount() - start >= timeout) {
            fail("no box");
            return;
        }
        Sleep(10);
    }
}

void cmdNoBox(const Args&)
{
    // A box asked for by an earlier command may not be open yet; waiting for idle first keeps this
    // from answering too early.
    if (!idle()) {
        fail("game not idle");
        return;
    }
    std::vector<HWND> boxes = findDialogs(true, std::string());
    if (boxes.empty())
        ok();
    else
        fail("box " + describeBox(boxes.front()));
}

void cmdBoxes(const Args&)
{
    std::vector<HWND> boxes = findDialogs(true, std::string());
    std::string list;
    for (HWND h : boxes)
        list += (list.empty() ? "" : ",") + handle(h);
    ok(list.empty() ? "-" : list);
}

// Polls because the window belongs to another process. Returns true at once for a handle that is
// already invalid.
bool waitGone(HWND h, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (IsWindow(h)) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(5);
    }
    return true;
}

// Presses a button of a message box or dialog and waits until it is gone.
void cmdAnswer(const Args& a)
{
    HWND box = toHwnd(a[1]);
    int id = toLong(a[2]);
    HWND button = childById(box, id);
    if (!IsWindow(box)) {
        fail("no such window");
        return;
    }
    // The same message that a real button sends to its dialog. It is posted rather than sent, so
    // the driver does not wait inside the dialog's handler.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    if (!waitGone(box, a.size() > 3 ? toLong(a[3]) : 5000)) {
        fail("still there");
        return;
    }
    // The code that opened the box goes on once the box has closed, so the command ends only when
    // that work is done.
    okWhenIdle();
}

void cmdToolbarState(const Args& a)
{
    HWND bar = childById(game.main, kToolBarId);
    DWORD_PTR state = 0;
    if (!bar || !sendTimeout(bar, TB_GETSTATE, toLong(a[1]), 0, state)) {
        fail("TB_GETSTATE");
        return;
    }
    // The cast lets the reply for an unknown button, -1, show as "-1" instead of a large unsigned
    // number.
    ok(num(static_cast<long>(state)));
}

void cmdMenuState(const Args& a)
{
    WPARAM state = 0;
    if (probe(PROBE_MENU_STATE, toLong(a[1]), kIdleTimeoutMs, state))
        ok(num(static_cast<long>(state)));
    else
        fail("game not answering");
}

// Copies a client rectangle of the main window; answers its pixels as
// RRGGBB hex, row by row.
void cmdGrab(const Args& a)
{
    int x = toLong(a[1]), y = toLong(a[2]);
    // Width and height default to 1, so "grab X Y" reads a single pixel.
    int w = a.size() > 3 ? toLong(a[3]) : 1;
    int h = a.size() > 4 ? toLong(a[4]) : 1;
    // The limit of 160000 pixels keeps the answer below a million characters, at six per pixel.
    if (w <= 0 || h <= 0 || w * h > 400 * 400) {
        fail("bad size");
        return;
    }
    HDC src = GetDC(game.main);
    HDC mem = CreateCompatibleDC(src);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    // A negative height makes the bitmap top-down, so its memory starts with the top row, which is
    // the order of the answer.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel the rows need no padding, so one pointer can step through all the
    // pixels 4 bytes at a time.
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BOOL copied = BitBlt(mem, 0, 0, w, h, src, x, y, SRCCOPY);
    // GDI may batch its drawing; the bits may be read directly only after a flush.
    GdiFlush();
    std::string out;
    if (copied) {
        static const char digits[] = "0123456789ABCDEF";
        out.reserve(w * h * 6);
        const unsigned char* p = static_cast<const unsigned char*>(bits);
        for (int i = 0; i < w * h; ++i, p += 4) {
            // A pixel lies in memory as blue, green, red and an unused byte, so the order is
            // turned round: FF 00 00 00 becomes "0000FF".
            unsigned char rgb[3] = {p[2], p[1], p[0]};
            for (unsigned char c : rgb) {
                out += digits[c >> 4];
                out += digits[c & 15];
            }
        }
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one is put
    // back first.
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(game.main, src);
    if (copied)
        ok(out);
    else
        fail("BitBlt");
}

void cmdClose(const Args&)
{
    // The same request as the close button in the title bar, so the game can still ask before it
    // closes. If the window does close, idle counts that as done.
    if (postAndIdle(game.main, WM_SYSCOMMAND, SC_CLOSE, 0))
        ok();
}

// Moves the main window, or the window given third, to a screen point.
void cmdMove(const Args& a)
{
    HWND h = a.size() > 3 ? toHwnd(a[3]) : game.main;
    if (!SetWindowPos(h, nullptr, toLong(a[1]), toLong(a[2]), 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        fail("SetWindowPos");
        return;
    }
    okWhenIdle();
}

void cmdWaitExit(const Args& a)
{
    DWORD timeout = a.size() > 1 ? toLong(a[1]) : 5000;
    // The exit code is meaningful only once the process has ended, so the wait comes first.
    if (!game.process || WaitForSingleObject(game.process, timeout) != WAIT_OBJECT_0) {
        fail("still running");
        return;
    }
    DWORD code = 0;
    GetExitCodeProcess(game.process, &code);
    // Printed as a signed number: a crash with 0xC0000005 answers -1073741819.
    ok(num(static_cast<long>(code)));
}

void cmdIdle(const Args& a)
{
    okWhenIdle(std::string(), a.size() > 1 ? toLong(a[1]) : kIdleTimeoutMs);
}

void cmdWaitDialog(const Args& a)
{
    std::string caption;
    if (!unhex(a[1], caption)) {
        fail("bad hex");
        return;
    }
    // Takes dialogs of any kind, message boxes included; "-" as the caption accepts the first one
    // found.
    HWND h = waitDialog(false, caption, a.size() > 2 ? toLong(a[2]) : 5000);
    if (h)
        ok(handle(h));
    else
        fail("no dialog");
}

void cmdItemText(const Args& a)
{
    HWND item = childById(toHwnd(a[1]), toLong(a[2]));
    if (!item) {
        fail("no item");
        return;
    }
    ok(hex(windowText(item)));
}

void cmdItemSel(const Args& a)
{
    HWND item = childById(toHwnd(a[1]), toLong(a[2]));
    DWORD_PTR sel = 0, line = 0;
    if (!item || !sendTimeout(item, EM_GETSEL, 0, 0, sel) ||
        !sendTimeout(item, EM_GETFIRSTVISIBLELINE, 0, 0, line)) {
        fail("no edit item");
        return;
    }
    // Answers the start and end of the selection, then the first visible line, which shows how far
    // the text has scrolled.
    ok(num(LOWORD(sel)) + " " + num(HIWORD(sel)) + " " + num(static_cast<long>(line)));
}

void cmdItemInfo(const Args& a)
{
    HWND item = childById(toHwnd(a[1]), toLong(a[2]));
    if (!item) {
        fail("no item");
        return;
    }
    ok(hex(className(item)) + " " + num(GetWindowLongA(item, GWL_STYLE)) + " " +
       num(IsWindowVisible(item) ? 1 : 0));
}

void cmdFileName(const Args& a)
{
    HWND dialog = toHwnd(a[1]);
    HWND edit = fileNameEdit(dialog);
    if (!edit) {
        fail("no file name field");
        return;
    }
    if (a.size() > 2) {
        std::string text;
        DWORD_PTR r = 0;
        if (!unhex(a[2], text)) {
            fail("bad hex");
            return;
        }
        const std::wstring wide = fromWire(text);
        if (!SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_ABORTIFHUNG,
                                 kSendTimeoutMs, &r)) {
            fail("WM_SETTEXT");
            return;
        }
    }
    ok(hex(windowText(edit)));
}

void cmdDialogCommand(const Args& a)
{
    HWND dialog = toHwnd(a[1]);
    int id = toLong(a[2]);
    // Unlike cmdAnswer this does not wait for the dialog to go, so it suits buttons that leave it
    // open.
    if (postAndIdle(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                    reinterpret_cast<LPARAM>(childById(dialog, id))))
        ok();
}

void cmdDialogKey(const Args& a)
{
    HWND dialog = toHwnd(a[1]);
    UINT vk;
    char ch;
    if (!keyFor(a[2], vk, ch)) {
        fail("unknown key");
        return;
    }
    WPARAM focus = 0;
    probe(PROBE_FOCUS, 0, kIdleTimeoutMs, focus);
    // Keys belong to the control with the focus. If the probe fails or finds none, focus is still
    // 0 and the dialog itself gets the key.
    HWND target = focus ? reinterpret_cast<HWND>(focus) : dialog;
    if (postAndIdle(target, WM_KEYDOWN, vk, keyData(vk, false)) &&
        postAndIdle(target, WM_KEYUP, vk, keyData(vk, true)))
        ok();
}

void cmdSysClose(const Args& a)
{
    if (postAndIdle(toHwnd(a[1]), WM_SYSCOMMAND, SC_CLOSE, 0))
        ok();
}

void cmdExStyle(const Args& a)
{
    // Unsigned, so that a style with its top bit set is not printed as a negative number.
    ok(num(static_cast<unsigned long>(GetWindowLongA(toHwnd(a[1]), GWL_EXSTYLE))));
}

void cmdWindowInfo(const Args& a)
{
    HWND h = toHwnd(a[1]);
    if (!IsWindow(h)) {
        // A window that no longer exists is a valid answer here and not an error, so a caller can
        // ask about a handle that may have closed.
        ok("0 0 0 0");
        return;
    }
    ok(std::string("1 ") + (IsWindowVisible(h) ? "1 " : "0 ") + (IsWindowEnabled(h) ? "1 " : "0 ") +
       handle(GetWindow(h, GW_OWNER)));
}

BOOL CALLBACK listChild(HWND h, LPARAM lp)
{
    std::string& out = *reinterpret_cast<std::string*>(lp);
    out += (out.empty() ? "" : ",") + num(GetDlgCtrlID(h)) + ":" + className(h) + ":" +
           (IsWindowVisible(h) ? "1" : "0") + ":" + handle(GetParent(h));
    return TRUE;
}

// id:class:visible:parent of every descendant, for looking into dialogs.
void cmdChildren(const Args& a)
{
    std::string out;
    // The enumeration also goes into children of children, which is why each entry names its
    // parent.
    EnumChildWindows(toHwnd(a[1]), listChild, reinterpret_cast<LPARAM>(&out));
    ok(out.empty() ? "-" : out);
}

void cmdWaitGone(const Args& a)
{
    if (waitGone(toHwnd(a[1]), a.size() > 2 ? toLong(a[2]) : 5000))
        ok();
    else
        fail("still there");
}

// The window a real press at this client point of the main window reaches:
// the main window itself or the visible child under the point.
HWND windowAt(POINT& at)
{
    // Gives null for a point outside the client area and the main window itself where no child
    // lies; both count as the main window.
    HWND child = ChildWindowFromPointEx(game.main, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == game.main)
        return game.main;
    // Changes the caller's point to the child's client coordinates, as mouse messages to that
    // child expect.
    MapWindowPoints(game.main, child, &at, 1);
    return child;
}

// Names the window that took a click, so a test can see whether the point hit what it meant to. A
// window with no role here is named by its class in hex.
std::string roleOf(HWND h)
{
    if (h == game.main)
        return "main";
    if (h == childById(game.main, kToolBarId))
        return "toolbar";
    if (h == childById(game.main, kStatusBarId))
        return "status";
    if (h == entryBox())
        return "entry";
    return hex(className(h));
}

// A left or right press at a client point of the main window, delivered to
// whatever window lies there (toolbar buttons, status bar, entry box, board).
void cmdClick(const Args& a)
{
    POINT at = {toLong(a[1]), toLong(a[2])};
    bool right = a.size() > 3 && a[3] == "r";
    HWND target = windowAt(at);
    // Packed only after windowAt, which may have converted the point for the child it found.
    LPARAM lp = MAKELPARAM(at.x, at.y);
    if (!PostMessageA(target, WM_MOUSEMOVE, 0, lp) || !postPress(target, lp, right)) {
        fail("post failed");
        return;
    }
    okWhenIdle(roleOf(target));
}

// Every visible dialog-class window of the game, topmost first, one word
// each: hwnd;kind;caption;text;buttons with kind "file" (open or save
// dialog), "box" (a message box) or "dialog", buttons joined by dots.
void cmdWindows(const Args&)
{
    std::string out;
    for (HWND h : findDialogs(false, std::string())) {
        std::string caption = captionText(h);
        HWND text = childById(h, kMessageTextId);
        std::string kind = "dialog";
        // Tested before the message text, so a file dialog that also has such a Static control is
        // still a "file".
        if (fileNameEdit(h))
            kind = "file";
        else if (text && className(text) == "Static")
            kind = "box";
        std::string buttons;
        static const int ids[] = {IDOK, IDCANCEL, IDYES, IDNO};
        for (int id : ids) {
            HWND b = childById(h, id);
            // In other dialogs these ids may belong to something else, so the class is checked as
            // well.
            if (b && IsWindowVisible(b) && className(b) == "Button")
                buttons += (buttons.empty() ? "" : ".") + num(id);
        }
        out += (out.empty() ? "" : " ") + handle(h) + ";" + kind + ";" + hex(caption) + ";" +
               hex(kind == "box" ? windowText(text) : std::string()) + ";" +
               (buttons.empty() ? "-" : buttons);
    }
    ok(out.empty() ? "-" : out);
}

// Fixes the clock the game seeds its puzzles from (see the hook).
void cmdClock(const Args& a)
{
    WPARAM set = 0;
    // The probe must be answered and the answer must be 1; a reply with another value also counts
    // as a failure.
    if (probe(PROBE_FIX_CLOCK, toLong(a[1]), kIdleTimeoutMs, set) && set == 1)
        ok();
    else
        fail("clock not fixed");
}

// Drops files (hex of their paths) at a client point, as the shell does, and waits
// until the game has taken the drop. The names are CP932 bytes, or UTF-16 (fWide)
// when the wire is UTF-8, as the shell of Windows NT gives them.
void cmdDrop(const Args& a)
{
    DROPFILES header = {};
    header.pFiles = sizeof header;
    header.pt.x = toLong(a[1]);
    header.pt.y = toLong(a[2]);
    const bool wide = wireCodePage != 932;
    header.fWide = wide;
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    for (size_t i = 3; i < a.size(); ++i) {
        std::string path;
        if (!unhex(a[i], path)) {
            fail("bad path");
            return;
        }
        if (wide) {
            const std::wstring name = fromWire(path) + L'\0';
            block.append(reinterpret_cast<const char*>(name.c_str()), name.size() * sizeof(wchar_t));
        } else {
            block += path + '\0';
        }
    }
    block.append(wide ? sizeof(wchar_t) : 1, '\0');
    if (block.size() > 0xFFFF) {
        fail("paths too long");
        return;
    }
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(block.size()), PROBE_DROP_NAME);
    void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, block.size()) : nullptr;
    if (!view) {
        if (mapping)
            CloseHandle(mapping);
        fail("no shared memory");
        return;
    }
    std::memcpy(view, block.data(), block.size());
    UnmapViewOfFile(view);
    WPARAM posted = 0;
    const bool dropped = probe(PROBE_DROP_FILES, static_cast<int>(block.size()), kIdleTimeoutMs, posted);
    CloseHandle(mapping);
    if (!dropped || posted != 1)
        fail("drop not posted");
    else
        okWhenIdle();
}

// "1" while the game runs, else "0" and its exit code.
void cmdAlive(const Args&)
{
    if (!game.process) {
        fail("no process");
        return;
    }
    // A timeout of 0 only asks for the state and returns at once.
    if (WaitForSingleObject(game.process, 0) == WAIT_TIMEOUT) {
        ok("1");
        return;
    }
    DWORD code = 0;
    GetExitCodeProcess(game.process, &code);
    ok("0 " + num(static_cast<long>(code)));
}

// "verinfo FILE" answers the fixed file and product versions of a program's
// VERSIONINFO and its translations ("041103a4,040904e4"); "verinfo FILE
// BLOCK NAME" one string of a block, as Explorer's Properties read them.
// Needs no game.
void cmdVersionInfo(const Args& a)
{
    std::string path;
    if (!unhex(a[1], path)) {
        fail("bad path");
        return;
    }
    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
    // At least one byte, so data() can be handed on even when there is no version resource.
    std::vector<char> data(size ? size : 1);
    if (!size || !GetFileVersionInfoA(path.c_str(), 0, size, data.data())) {
        fail("no version info");
        return;
    }
    void* value = nullptr;
    UINT length = 0;
    if (a.size() > 3) {
        // For strings, length counts the terminating null, so one less is copied and a length of 0
        // gives an empty text.
        std::string query = "\\StringFileInfo\\" + a[2] + "\\" + a[3];
        if (!VerQueryValueA(data.data(), query.c_str(), &value, &length))
            fail("no value");
        else
            ok(hex(std::string(static_cast<const char*>(value), length ? length - 1 : 0)));
        return;
    }
    if (!VerQueryValueA(data.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
        fail("no fixed info");
        return;
    }
    const VS_FIXEDFILEINFO* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    auto dotted = [](DWORD ms, DWORD ls) {
        return num(HIWORD(ms)) + "." + num(LOWORD(ms)) + "." + num(HIWORD(ls)) + "." + num(LOWORD(ls));
    };
    std::string out = dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + " " +
                      dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + " ";
    if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", &value, &length) || length < 4) {
        fail("no translation");
        return;
    }
    const WORD* pairs = static_cast<const WORD*>(value);
    // length is in bytes and a translation is two WORDs, language and code page. A length of 8
    // means 4 WORDs, so i takes the values 0 and 2.
    for (UINT i = 0; i + 1 < length / 2; i += 2) {
        char block[16];
        std::snprintf(block, sizeof block, "%04x%04x", pairs[i], pairs[i + 1]);
        out += (i ? "," : "") + std::string(block);
    }
    ok(out);
}

// The ANSI code page of this prefix and locale as the driver (which has no
// manifest) sees it, and that of the game.
void cmdCodePage(const Args&)
{
    // The code page can differ from process to process, so the game's has to be asked for inside
    // the game.
    WPARAM gameCodePage = 0;
    if (!probe(PROBE_CODE_PAGE, 0, kIdleTimeoutMs, gameCodePage)) {
        fail("probe");
        return;
    }
    ok(num(GetACP()) + " " + num(static_cast<long long>(gameCodePage)));
}

// Shows and ends a small window with Japanese text, without a game: the first
// window of a fresh prefix starts the desktop and its services and reads the
// fonts, which on a busy machine takes longer than a game's start may.
void cmdWarm(const Args&)
{
    HWND window = CreateWindowExW(0, L"STATIC", L"ナンプレ", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        fail("no window");
        return;
    }
    HDC dc = GetDC(window);
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH | FF_MODERN,
                             L"ＭＳ ゴシック");
    HGDIOBJ old = SelectObject(dc, font);
    TextOutW(dc, 4, 4, L"数字 123", 6);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(window, dc);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    DestroyWindow(window);
    ok();
}

// "texts utf8" or "texts cp932": the encoding of the texts that follow.
void cmdTexts(const Args& a)
{
    if (a[1] == "utf8")
        wireCodePage = CP_UTF8;
    else if (a[1] == "cp932")
        wireCodePage = 932;
    else {
        fail("unknown encoding " + a[1]);
        return;
    }
    ok();
}

// The folder a file dialog shows (CDM_GETFOLDERPATHW into the game's memory).
void cmdFolder(const Args& a)
{
    std::vector<wchar_t> text;
    DWORD_PTR result = 0;
    if (!remoteText(toHwnd(a[1]), CDM_GETFOLDERPATH, kRemoteTextSize - 1, text, result) ||
        static_cast<LONG_PTR>(result) <= 0) {
        fail("CDM_GETFOLDERPATH");
        return;
    }
    ok(hex(toWire(text.data())));
}

void dispatch(const Args& a)
{
    struct Entry {
        const char* name;
        size_t args;
        void (*run)(const Args&);
    };
    static const Entry table[] = {
        {"wait_main", 0, cmdWaitMain},
        {"title", 0, cmdTitle},
        {"client", 0, cmdClient},
        {"winrect", 0, cmdWinRect},
        {"childrect", 1, cmdChildRect},
        {"status", 1, cmdStatus},
        {"pane_rect", 1, cmdPaneRect},
        {"button_rect", 1, cmdButtonRect},
        {"cmd", 1, cmdCommand},
        {"cmd_nowait", 1, cmdCommandNoWait},
        {"lpress", 2, [](const Args& x) { cmdPress(x, false); }},
        {"rpress", 2, [](const Args& x) { cmdPress(x, true); }},
        {"entry", 0, cmdEntry},
        {"entry_focus", 0, cmdEntryFocus},
        {"entry_sel", 0, cmdEntrySel},
        {"focus", 0, cmdFocus},
        {"keys", 0, cmdKeys},
        {"wait_box", 0, cmdWaitBox},
        {"no_box", 0, cmdNoBox},
        {"boxes", 0, cmdBoxes},
        {"answer", 2, cmdAnswer},
        {"tbstate", 1, cmdToolbarState},
        {"menustate", 1, cmdMenuState},
        {"grab", 2, cmdGrab},
        {"close", 0, cmdClose},
        {"move", 2, cmdMove},
        {"wait_exit", 0, cmdWaitExit},
        {"idle", 0, cmdIdle},
        {"wait_dialog", 1, cmdWaitDialog},
        {"item_text", 2, cmdItemText},
        {"item_sel", 2, cmdItemSel},
        {"item_info", 2, cmdItemInfo},
        {"filename", 1, cmdFileName},
        {"dlg_cmd", 2, cmdDialogCommand},
        {"dlg_key", 2, cmdDialogKey},
        {"sysclose", 1, cmdSysClose},
        {"wininfo", 1, cmdWindowInfo},
        {"exstyle", 1, cmdExStyle},
        {"wait_gone", 1, cmdWaitGone},
        {"children", 1, cmdChildren},
        {"click", 2, cmdClick},
        {"windows", 0, cmdWindows},
        {"clock", 1, cmdClock},
        {"drop", 3, cmdDrop},
        {"alive", 0, cmdAlive},
        {"verinfo", 1, cmdVersionInfo},
        {"acp", 0, cmdCodePage},
        {"texts", 1, cmdTexts},
        {"warm", 0, cmdWarm},
        {"folder", 1, cmdFolder},
    };
    for (const Entry& e : table)
        if (a[0] == e.name) {
            if (need(a, e.args))
                e.run(a);
            return;
        }
    fail("unknown command " + a[0]);
}

// Runs of blanks count as one separator and the line end is dropped with them, so no argument is
// ever empty or contains a space; this is why texts travel as hex.
Args split(const char* line)
{
    Args out;
    std::string cur;
    for (const char* p = line; *p; ++p) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

}  // namespace

int main()
{
    MSG msg;
    // Replies to probes are posted to this thread, and posting to a thread without a queue fails.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // make this thread's queue
    static char line[65536];
    while (std::fgets(line, sizeof line, stdin)) {
        Args a = split(line);
        // A blank line is skipped and gets no answer.
        if (a.empty())
            continue;
        if (a[0] == "quit") {
            std::printf("ok\n");
            std::fflush(stdout);
            break;
        }
        // Cleared so that no command can repeat the answer of the one before.
        answer.clear();
        dispatch(a);
        std::printf("%s\n", answer.c_str());
        // Output to a pipe is buffered in full; without the flush the test would wait for an
        // answer that is still in the buffer.
        std::fflush(stdout);
    }
    // Reached after "quit" and also when stdin ends, so the hook is taken out in both cases.
    if (game.hook)
        UnhookWindowsHookEx(game.hook);
    return 0;
}
