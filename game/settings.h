// numpl.ini beside the program: read once at start-up into a Settings record that the
// program keeps, ReduceNumber again at every New game, the window position written back
// at close.
#pragma once

#include <cstdint>
#include <string>

#include "game/file_path.h"
#include "game/settings_file.h"

constexpr int kPathSize = 260;           // the file dialogs' path holders, NUL included
constexpr int kFontFaceSize = 128;       // 127 characters and the NUL

// The value of [debug] password that switches debug mode on; a setting of the build.
extern const char debugPassPhrase[];
// The window's title, and the one it has in debug mode.
extern const char kTitle[];
extern const char kDebugTitle[];

// The window's place on the screen, and its size in the 96-DPI layout.
struct WindowRect {
    std::int32_t left = 50;    // win_left
    std::int32_t top = 50;     // win_top
    std::int32_t width = 420;  // win_width
    std::int32_t height = 500; // win_height
};

struct Settings {
    SettingsFile file;
    FilePath programDir;  // ends with the path separator
    FilePath dataDir;     // DataDir under it: where the file dialogs start
    char fontFace[kFontFaceSize] = "Arial Unicode MS";  // FontFace
    std::int32_t numberFontSize = 36;  // FontSize_Number, in the 96-DPI layout
    std::int32_t memoFontSize = 14;    // FontSize_Memo
    WindowRect window;
    const char* title = kTitle;
    bool debug = false;  // the file holds the debug pass phrase
};

// Everything but ReduceNumber, from the file beside the given executable path.
Settings readSettings(const FilePath& programPath);
// What the program gives back at close: the window's position. Its size stays as the
// file has it.
void writeSettings(const Settings& settings);
