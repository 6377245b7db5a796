// Questions the driver posts to the game's main window; the hook answers them
// with WM_APP + 1 to the asking thread, echoing the tag.
#pragma once

#define PROBE_MESSAGE_NAME "numpl-e2e-probe"
// Shared memory holding the DROPFILES block of PROBE_DROP_FILES.
#define PROBE_DROP_NAME "numpl-e2e-drop"

enum ProbeOp {
    PROBE_IDLE = 1,        // answer once the game thread has nothing left to do
    PROBE_MENU_STATE = 2,  // GetMenuState of the command id in arg
    PROBE_FOCUS = 3,       // GetFocus of the game thread
    PROBE_CHAR_COUNT = 4,  // WM_CHAR messages taken from the queue so far
    PROBE_FIX_CLOCK = 5,   // time() in the game stands at minute arg of 2023; answers 1 when set
    PROBE_DROP_FILES = 6,  // posts WM_DROPFILES of the arg bytes in PROBE_DROP_NAME; answers 1 when posted
    PROBE_CODE_PAGE = 7,   // GetACP of the game, as its manifest leaves it
};

// tag layout: op in bits 24..31, sequence in 16..23, argument in 0..15
inline long probeTag(int op, int seq, int arg)
{
    return static_cast<long>((static_cast<unsigned>(op) << 24) | ((seq & 0xFF) << 16) | (arg & 0xFFFF));
}
inline int probeOp(long tag)
{
    return static_cast<int>((static_cast<unsigned long>(tag) >> 24) & 0xFF);
}
inline int probeArg(long tag)
{
    return static_cast<int>(tag & 0xFFFF);
}
