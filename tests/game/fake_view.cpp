/*
 * Implements the window services that the game control calls by writing each call into the global
 * fakeView, where tests read it back. Services first pass their window to reaches, which decides
 * whether the call is recorded and counts foreign windows; showMessage alone goes on without one.
 * Answers flow the other way: a test fills answers, openFileAnswer, saveFileAnswer or whileBoxIsUp
 * after reset, and the services hand them out. Status text is also converted between encodings, so
 * both forms can be compared.
 */
#include "fake_view.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include <iconv.h>

#include "game/game_view.h"
#include "game/settings.h"

FakeView fakeView;

void FakeView::reset()
{
    // Any non-null value will do: the handle is compared here, never dereferenced.
    window = reinterpret_cast<WindowHandle>(1);
    for (auto& pane : panes)
        pane.clear();
    for (auto& pane : widePanes)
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
    openFileAnswer.reset();
    saveFileAnswer.reset();
    // No level has been passed to chooseSaveFile yet.
    lastSaveLevel = -1;
    strayWindows = 0;
    whileBoxIsUp = nullptr;
}

namespace {

// Whether a service given the window reaches the fake's.
bool reaches(WindowHandle window)
{
    // Null means a closed window and is not counted as stray.
    if (window != nullptr && window != fakeView.window)
        ++fakeView.strayWindows;
    // A stray window still gets true, so its call is recorded as usual and strayWindows alone
    // gives it away.
    return window != nullptr;
}

}  // namespace

std::intptr_t printStatus(WindowHandle window, std::int32_t pane, const char* format, ...)
{
    if (!reaches(window))
        return 0;
    // Longer text is cut to 1023 characters and the terminating zero.
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A pane outside 0 to 2 is dropped, yet the call still reports success.
    if (pane >= 0 && pane < 3)
        fakeView.panes[pane] = text;
    return 1;
}

namespace {

// The text from one encoding to the other by iconv; a character that cannot be converted
// becomes '?' (or U+FFFD) as the platform's converter would replace it.
std::string convert(const char* to, const char* from, const char* bytes, std::size_t size, const char* lost,
                    std::size_t lostSize, std::size_t unit)
{
    // iconv_open takes the target encoding first, then the source.
    iconv_t converter = iconv_open(to, from);
    std::string out;
    char* in = const_cast<char*>(bytes);
    std::size_t left = size;
    // Each pass converts until the input ends, the buffer fills or a character fails; iconv moves
    // in and left past what it has consumed.
    while (left > 0) {
        char buffer[256];
        char* at = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &left, &at, &room);
        // Appended before the error is looked at, so the text converted ahead of a bad character
        // keeps its place before the replacement.
        out.append(buffer, static_cast<std::size_t>(at - buffer));
        // E2BIG only says that the 256 bytes are full; the next pass goes on from in with an empty
        // buffer.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out.append(lost, lostSize);
            // Fewer bytes than one unit may remain, and subtracting a whole unit would wrap left
            // around and keep the loop running.
            const std::size_t skip = left < unit ? left : unit;
            in += skip;
            left -= skip;
        }
    }
    iconv_close(converter);
    return out;
}

}  // namespace

FilePath pathFromShiftJis(const char* text)
{
    const wchar_t replacement = 0xFFFD;
    // The unit is one byte: after a bad lead byte, the byte behind it is tried again as a
    // character of its own.
    const std::string wide = convert("WCHAR_T", "CP932", text, std::strlen(text),
                                     reinterpret_cast<const char*>(&replacement), sizeof replacement, 1);
    // The converter counts bytes; with a wchar_t of 4 bytes, 12 of them make a path of 3
    // characters.
    return FilePath(reinterpret_cast<const wchar_t*>(wide.data()), wide.size() / sizeof(wchar_t));
}

void printStatusText(WindowHandle window, std::int32_t pane, const std::wstring& text)
{
    // reaches comes first, so a stray window is counted even when the pane is out of range.
    if (!reaches(window) || pane < 0 || pane >= 3)
        return;
    fakeView.widePanes[pane] = text;
    fakeView.panes[pane] = convert("CP932", "WCHAR_T", reinterpret_cast<const char*>(text.data()),
                                   text.size() * sizeof(wchar_t), "?", 1, sizeof(wchar_t));
}

void setChecked(WindowHandle window, int id, bool on)
{
    if (!reaches(window))
        return;
    // id indexes both arrays directly and must lie between 0 and 1999.
    fakeView.menuChecked[id] = on;
    if (on) {
        // Sets the checked and the pressed bit together; switching off clears both and keeps
        // higher bits.
        fakeView.buttonState[id] |= 3;
    } else {
        fakeView.buttonState[id] &= ~3;
    }
}

bool isChecked(int id)
{
    return (fakeView.buttonState[id] & 3) != 0;
}

int showMessage(WindowHandle window, const char* text, unsigned type)
{
    reaches(window);  // the box comes up without the window too
    // Recorded before the callback runs, so the callback already finds its own box in messages.
    fakeView.messages.push_back({text, type});
    if (fakeView.whileBoxIsUp) {
        // The callback may put another in its place.
        const std::function<void()> whileUp = fakeView.whileBoxIsUp;
        whileUp();
    }
    // The low four bits choose the buttons, and 0 is a lone OK. Such a box takes nothing from
    // answers, so a scripted answer waits for the next real question.
    if ((type & 0x0F) == 0)
        return kAnswerOk;
    if (fakeView.answers.empty())
        return fakeView.defaultAnswer;
    int answer = fakeView.answers.front();
    fakeView.answers.pop_front();
    return answer;
}

void hideEntryBox(WindowHandle window)
{
    if (!reaches(window))
        return;
    ++fakeView.entryBoxHides;
}
void showWaitCursor(WindowHandle window, bool on)
{
    if (!reaches(window))
        return;
    if (on)
        ++fakeView.waitCursors;
    // Holds the last state while waitCursors counts the switches on: on, on, off gives 2 and
    // false.
    fakeView.waitCursorOn = on;
}
void invalidateBoard(WindowHandle window)
{
    if (!reaches(window))
        return;
    ++fakeView.invalidations;
}
void requestClose(WindowHandle window)
{
    if (!reaches(window))
        return;
    ++fakeView.closeRequests;
}
void showHelp(WindowHandle window)
{
    if (!reaches(window))
        return;
    ++fakeView.helpShown;
}
void showAbout(WindowHandle window)
{
    if (!reaches(window))
        return;
    ++fakeView.aboutShown;
}
bool chooseOpenFile(WindowHandle owner, FilePath& path)
{
    // Without an answer the dialog counts as cancelled, and path keeps what the caller had in it.
    if (!reaches(owner) || !fakeView.openFileAnswer)
        return false;
    path = *fakeView.openFileAnswer;
    return true;
}

bool chooseSaveFile(WindowHandle owner, std::int32_t level, FilePath& path)
{
    if (!reaches(owner))
        return false;
    // Stored before the check for a cancel, so a test can see the level offered even when no file
    // was chosen.
    fakeView.lastSaveLevel = level;
    if (!fakeView.saveFileAnswer)
        return false;
    path = *fakeView.saveFileAnswer;
    return true;
}

