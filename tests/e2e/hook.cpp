// Message hook loaded into the game's thread. Under Wine a foreign process
// cannot read menu states, and it cannot tell when the game has finished the
// messages posted to it, so the driver asks these questions from inside.
#include <windows.h>

#include "probe.h"

namespace {

UINT probeMessage;
UINT_PTR idleTimer;
DWORD idleReplyThread;
LPARAM idleReplyTag;
LONG charCount;

void reply(DWORD thread, WPARAM result, LPARAM tag)
{
    PostThreadMessageA(thread, WM_APP + 1, result, tag);
}

void handleProbe(MSG* msg)
{
    DWORD thread = static_cast<DWORD>(msg->wParam);
    LPARAM tag = msg->lParam;
    int op = probeOp(tag);
    int arg = probeArg(tag);
    switch (op) {
    case PROBE_IDLE:
        // WM_TIMER is taken from the queue only when no posted, input or
        // paint message is left, so its arrival means the game is idle.
        if (idleTimer)
            KillTimer(nullptr, idleTimer);
        idleReplyThread = thread;
        idleReplyTag = tag;
        idleTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, nullptr);
        break;
    case PROBE_MENU_STATE: reply(thread, GetMenuState(GetMenu(msg->hwnd), arg, MF_BYCOMMAND), tag); break;
    case PROBE_FOCUS: reply(thread, reinterpret_cast<WPARAM>(GetFocus()), tag); break;
    case PROBE_CHAR_COUNT: reply(thread, static_cast<WPARAM>(charCount), tag); break;
    default: reply(thread, static_cast<WPARAM>(-1), tag); break;
    }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK probeHook(int code, WPARAM removed, LPARAM lParam)
{
    if (code == HC_ACTION && (removed & PM_REMOVE)) {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        if (!probeMessage)
            probeMessage = RegisterWindowMessageA(PROBE_MESSAGE_NAME);
        if (msg->message == probeMessage) {
            handleProbe(msg);
            msg->message = WM_NULL;
        } else if (msg->message == WM_TIMER && msg->hwnd == nullptr && idleTimer &&
                   msg->wParam == idleTimer) {
            KillTimer(nullptr, idleTimer);
            idleTimer = 0;
            reply(idleReplyThread, 0, idleReplyTag);
            msg->message = WM_NULL;
        } else if (msg->message == WM_CHAR) {
            ++charCount;
        }
    }
    return CallNextHookEx(nullptr, code, removed, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
