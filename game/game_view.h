// The few services of the window layer that the game control uses. The program defines
// them over Win32; the native tests define them with a recording fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/file_path.h"

using WindowHandle = void*;

// Message box types and answers, with the platform's values.
constexpr unsigned kBoxNotice = 0x00;          // OK button, no icon
constexpr unsigned kBoxConfirm = 0x24;         // Yes and No, question icon
constexpr unsigned kBoxCongratulation = 0x30;  // OK button, exclamation icon
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// Every service is given the game's view, GameState::view: the main window, or nullptr
// once it has closed (the service then does nothing, or what it can without the window).

// Formats like printf (no floating point) into one status-bar pane, 0 to 2; longer
// results than 1023 characters are cut.
std::intptr_t printStatus(WindowHandle window, std::int32_t pane, const char* format, ...);
// A text of any letters (a path) into a pane as it stands.
void printStatusText(WindowHandle window, std::int32_t pane, const std::wstring& text);

// Menu check mark and toolbar button of a command, as the game's switch stands: a press on
// a check button flips the button before the command comes, and this sets it again.
void setChecked(WindowHandle window, int id, bool on);

// A box without owner window, captioned with the window's title; returns the answer.
int showMessage(WindowHandle window, const char* text, unsigned type);

void hideEntryBox(WindowHandle window);
// The wait cursor while long work runs that the command itself does not announce; off
// brings back the cursor that was there.
void showWaitCursor(WindowHandle window, bool on);
// The whole client area, with erasing.
void invalidateBoard(WindowHandle window);
void requestClose(WindowHandle window);

void showHelp(WindowHandle owner);
void showAbout(WindowHandle owner);
// The chosen full path into path; false when the user cancels.
bool chooseOpenFile(WindowHandle owner, FilePath& path);
bool chooseSaveFile(WindowHandle owner, std::int32_t level, FilePath& path);
