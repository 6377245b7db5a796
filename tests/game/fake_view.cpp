/*
 * Implements the window services and the settings access that the game control calls, without a
 * window. Output calls record their text, flags or counts in the global fakeView, where a test
 * reads them after the command has run. Calls that need a reply take it from values the test put
 * into fakeView beforehand. Temporary files and renames do touch the real file system unless a
 * failure flag is set, while settings live in the fakeProfiles map.
 */
#include "fake_view.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "game/game_view.h"
#include "game/settings.h"

FakeView fakeView;
ProfileStore fakeProfiles;

// Leaves fakeProfiles alone, so settings written by one test must be emptied separately.
void FakeView::reset()
{
    for (auto& pane : panes)
        pane.clear();
    messages.clear();
    answers.clear();
    defaultAnswer = kAnswerYes;
    std::memset(menuChecked, 0, sizeof menuChecked);
    std::memset(buttonState, 0, sizeof buttonState);
    invalidations = 0;
    entryBoxHides = 0;
    waitCursors = 0;
    waitCursorOn = false;
    closeRequests = 0;
    helpShown = 0;
    aboutShown = 0;
    openFileAnswer = nullptr;
    saveFileAnswer = nullptr;
    lastSaveLevel = -1;
    temporaryFileFails = false;
    replaceFails = false;
    whileBoxIsUp = nullptr;
}

std::intptr_t printStatus(WindowHandle, std::int32_t pane, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Text for a pane outside 0 to 2 is formatted and then dropped.
    if (pane >= 0 && pane < 3)
        fakeView.panes[pane] = text;
    return 1;
}

// The id indexes both arrays directly and must lie in 0 to 1999. The value 3 covers the checked
// and pressed bits, so other button bits survive.
void setChecked(WindowHandle, int id, bool on)
{
    fakeView.menuChecked[id] = on;
    if (on) {
        fakeView.buttonState[id] |= 3;
    } else {
        fakeView.buttonState[id] &= ~3;
    }
}

bool isChecked(int id)
{
    return (fakeView.buttonState[id] & 3) != 0;
}

int showMessage(WindowHandle, const char* text, unsigned type)
{
    // Recorded before the callback runs, so the callback already finds this message in the list.
    fakeView.messages.push_back({text, type});
    if (fakeView.whileBoxIsUp) {
        // The callback may put another in its place.
        const std::function<void()> whileUp = fakeView.whileBoxIsUp;
        whileUp();
    }
    // The low four bits select the buttons, and 0 means OK alone. Such a box returns before the
    // queue is read, so it uses up no scripted answer.
    if ((type & 0x0F) == 0)
        return kAnswerOk;
    if (fakeView.answers.empty())
        return fakeView.defaultAnswer;
    int answer = fakeView.answers.front();
    fakeView.answers.pop_front();
    return answer;
}

void hideEntryBox(WindowHandle)
{
    ++fakeView.entryBoxHides;
}
void showWaitCursor(WindowHandle, bool on)
{
    // Counts switching on alone. A count of 1 with waitCursorOn false therefore means shown once
    // and taken away again.
    if (on)
        ++fakeView.waitCursors;
    fakeView.waitCursorOn = on;
}
void invalidateBoard(WindowHandle)
{
    ++fakeView.invalidations;
}
void requestClose(WindowHandle)
{
    ++fakeView.closeRequests;
}
void showHelp(WindowHandle)
{
    ++fakeView.helpShown;
}
void showAbout(WindowHandle)
{
    ++fakeView.aboutShown;
}
const char* chooseOpenFile(WindowHandle)
{
    return fakeView.openFileAnswer;
}

const char* chooseSaveFile(WindowHandle, std::int32_t level)
{
    fakeView.lastSaveLevel = level;
    return fakeView.saveFileAnswer;
}

bool makeTemporaryFile(const char* folder, char* name, std::size_t size)
{
    if (fakeView.temporaryFileFails)
        return false;
    std::string pattern = folder[0] != '\0' ? folder : "./";
    if (pattern.back() != '/')
        pattern += '/';
    pattern += "numplXXXXXX";
    // The terminating null needs a place too. A shortened pattern would lose the trailing X
    // characters that mkstemp requires and overwrites in name.
    if (pattern.size() >= size)
        return false;
    std::snprintf(name, size, "%s", pattern.c_str());
    const int fd = mkstemp(name);
    if (fd < 0)
        return false;
    // The empty file stays on disk under the returned name; just the descriptor is given up.
    close(fd);
    return true;
}

bool replaceFile(const char* from, const char* to)
{
    // With the flag set, rename is not reached, so both files stay untouched.
    return !fakeView.replaceFails && std::rename(from, to) == 0;
}

std::uint32_t readProfileText(const char* path, const char* section, const char* key, const char* defaultText,
                              char* buffer, std::uint32_t size)
{
    // Stays in use when the path, the section or the key is missing.
    const char* value = defaultText;
    auto file = fakeProfiles.find(path);
    if (file != fakeProfiles.end()) {
        auto sec = file->second.find(section);
        if (sec != file->second.end()) {
            auto entry = sec->second.find(key);
            if (entry != sec->second.end())
                value = entry->second.c_str();
        }
    }
    std::snprintf(buffer, size, "%s", value);
    // The length after cutting to the buffer: "hello" with size 4 is stored as "hel" and gives 3.
    return static_cast<std::uint32_t>(std::strlen(buffer));
}

bool writeProfileText(const char* path, const char* section, const char* key, const char* value)
{
    fakeProfiles[path][section][key] = value;
    return true;
}
