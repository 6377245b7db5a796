// numpl.ini beside the program: read once at start-up, ReduceNumber at every New game,
// the window position written back at close.
#pragma once

#include <cstdint>

constexpr int kPathSize = 260;           // path holders, NUL included
constexpr int kFontFaceSize = 128;       // 127 characters and the NUL
constexpr int kSettingsTextSize = 1024;  // the shared buffer of readText

// The platform's initialization-file functions. A missing file, section or key gives the
// default; the text is cut to fit the buffer. A write creates what is missing.
std::uint32_t readProfileText(const char* path, const char* section, const char* key, const char* defaultText,
                              char* buffer, std::uint32_t size);
bool writeProfileText(const char* path, const char* section, const char* key, const char* value);

struct SettingsFile {
    char path[kPathSize];

    explicit SettingsFile(const char* folder);

    // The value, or the empty text when the key is missing, in one buffer that the next
    // read overwrites.
    const char* readText(const char* section, const char* key) const;
    // The value as a decimal number, or -1 when the key is missing.
    std::int32_t readInt(const char* section, const char* key) const;
    bool writeInt(const char* section, const char* key, std::int32_t value) const;
};

extern SettingsFile* settingsFile;

// The value of [debug] password that switches debug mode on; a setting of the build.
extern const char debugPassPhrase[];

extern char programDir[kPathSize + 1];  // ends with the path separator
extern char dataDir[kPathSize];         // the folder the file dialogs start in
extern char fontFace[kFontFaceSize];
extern const char* windowTitle;
extern std::int32_t win_left;
extern std::int32_t win_top;
extern std::int32_t win_width;
extern std::int32_t win_height;
extern std::int32_t FontSize_Number;
extern std::int32_t FontSize_Memo;

// Everything but ReduceNumber, from the file beside the given executable path. True when
// the file holds the debug pass phrase.
bool readStartupSettings(const char* programPath);
