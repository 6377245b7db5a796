// Message hook loaded into the game's thread. Under Wine a foreign process
// cannot read menu states, and it cannot tell when the game has finished the
// messages posted to it, so the driver asks these questions from inside.
// It can also fix the game's clock, so that the puzzles of New, seeded from
// the calendar time, repeat from one run to the next, and drop files on the
// window as the shell does: a drop's memory must belong to the game.
#include <windows.h>

#include <cstring>

#include "probe.h"

namespace {

UINT probeMessage;
UINT_PTR idleTimer;
DWORD idleReplyThread;
LPARAM idleReplyTag;
LONG charCount;

// The game's import of the C library's time(), and what it pointed to.
void** timeSlot;
void* realTime;
long fixedSeconds;

// The fixed clock: a minute of 2023 chosen by the test. msvcrt's time() works
// on 32-bit seconds.
long __cdecl fixedTime(long* out)
{
    if (out)
        *out = fixedSeconds;
    return fixedSeconds;
}

// The import address slot of msvcrt's time() in the game's own module.
void** findTimeSlot()
{
    BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    IMAGE_NT_HEADERS* nt =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return nullptr;
    for (IMAGE_IMPORT_DESCRIPTOR* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         d->Name; ++d) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + d->Name), "msvcrt.dll") != 0 || !d->OriginalFirstThunk)
            continue;
        IMAGE_THUNK_DATA* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        void** slots = reinterpret_cast<void**>(base + d->FirstThunk);
        for (int i = 0; names[i].u1.AddressOfData; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal))
                continue;
            IMAGE_IMPORT_BY_NAME* name =
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<char*>(name->Name), "time") == 0)
                return &slots[i];
        }
    }
    return nullptr;
}

void writeSlot(void** slot, void* value)
{
    DWORD old;
    if (VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) {
        *slot = value;
        VirtualProtect(slot, sizeof *slot, old, &old);
    }
}

bool fixClock(int arg)
{
    fixedSeconds = 1672531200L + static_cast<long>(arg) * 60;
    if (!timeSlot) {
        timeSlot = findTimeSlot();
        if (!timeSlot)
            return false;
        realTime = *timeSlot;
        writeSlot(timeSlot, reinterpret_cast<void*>(fixedTime));
    }
    return *timeSlot == reinterpret_cast<void*>(fixedTime);
}

// The driver lays out the DROPFILES block; here it moves into memory of the
// game's own, which the window's DragFinish releases.
bool dropFiles(HWND window, int size)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, PROBE_DROP_NAME);
    if (!mapping)
        return false;
    const void* block = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size);
    HGLOBAL drop = block ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size) : nullptr;
    void* target = drop ? GlobalLock(drop) : nullptr;
    if (target) {
        std::memcpy(target, block, size);
        GlobalUnlock(drop);
    }
    if (block)
        UnmapViewOfFile(block);
    CloseHandle(mapping);
    if (!target || !PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0)) {
        if (drop)
            GlobalFree(drop);
        return false;
    }
    return true;
}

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
    case PROBE_FIX_CLOCK: reply(thread, fixClock(arg) ? 1 : 0, tag); break;
    case PROBE_DROP_FILES: reply(thread, dropFiles(msg->hwnd, arg) ? 1 : 0, tag); break;
    case PROBE_CODE_PAGE: reply(thread, GetACP(), tag); break;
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

// The game must not call into this DLL once it is unloaded.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH && timeSlot)
        writeSlot(timeSlot, realTime);
    return TRUE;
}
