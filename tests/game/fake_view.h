// A recording stand-in for the window layer, so that the game control runs without
// windows. Every test starts from fakeView.reset(). As on the platform, a service given no
// window (the window has closed) does nothing but show its box; one given another window
// than the fake's is counted, for the test to fail on.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/file_path.h"
#include "game/game_view.h"

struct ShownMessage {
    std::string text;
    unsigned type;
};

struct FakeView {
    WindowHandle window;        // the main window it stands for: the game's view in the tests
    std::string panes[3];       // as Shift-JIS; a text of any letters as far as Shift-JIS holds it
    std::wstring widePanes[3];  // the last text of any letters, as it was given
    std::vector<ShownMessage> messages;
    std::deque<int> answers;  // scripted answers to boxes, taken in order
    int defaultAnswer;        // for a box when no scripted answer is left; OK boxes answer OK
    bool menuChecked[2000];
    int buttonState[2000];  // bit 0 checked, bit 1 pressed
    int invalidations;
    int entryBoxHides;
    int waitCursors;  // times the wait cursor was shown
    bool waitCursorOn;
    int closeRequests;
    int helpShown;
    int aboutShown;
    std::optional<FilePath> openFileAnswer;  // what chooseOpenFile gives; none: cancelled
    std::optional<FilePath> saveFileAnswer;
    int lastSaveLevel;
    int strayWindows;  // services given another window than this one

    void reset();
    // Called while a box is up, as the nested message loop would paint.
    std::function<void()> whileBoxIsUp;
};

extern FakeView fakeView;

// The toolbar button of a command shows it checked or pressed.
bool isChecked(int id);
