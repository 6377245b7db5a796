#include "game/settings.h"

#include <cstdio>
#include <cstring>

#include "game/shift_jis.h"

#ifndef NUMPL_DEBUG_PASSWORD
#error "NUMPL_DEBUG_PASSWORD must be defined by the build"
#endif

namespace {

constexpr std::int32_t kDefaultLeft = 50;
constexpr std::int32_t kDefaultTop = 50;
constexpr std::int32_t kDefaultWidth = 420;
constexpr std::int32_t kDefaultHeight = 500;
constexpr std::int32_t kDefaultNumberSize = 36;
constexpr std::int32_t kDefaultMemoSize = 14;
constexpr const char* kDefaultFontFace = "Arial Unicode MS";
constexpr const char* kTitle = "ZUXナンバープレイス";
constexpr const char* kDebugTitle = "ZUXナンバープレイス - Debug";

// Appends at most what fits in a holder of `size` bytes, never half a double-byte character.
void appendCut(char* holder, std::size_t size, const char* text)
{
    std::size_t used = std::strlen(holder);
    std::size_t i = 0;
    while (text[i] != '\0') {
        bool lead = isLeadByte(static_cast<unsigned char>(text[i]));
        if (lead && text[i + 1] == '\0')
            break;  // half a character, cut off by an earlier read
        std::size_t width = lead ? 2 : 1;
        if (used + width + 1 > size)
            break;
        for (std::size_t k = 0; k < width; ++k)
            holder[used++] = text[i++];
    }
    holder[used] = '\0';
}

void copyCut(char* holder, std::size_t size, const char* text)
{
    holder[0] = '\0';
    appendCut(holder, size, text);
}

// Drive and directory of a path, ending with its last separator.
void folderOf(const char* path, char* folder, std::size_t size)
{
    std::size_t end = static_cast<std::size_t>(fileNamePart(path) - path);
    if (end + 1 > size)
        end = size - 1;  // a folder this deep cannot be used anyway
    std::memcpy(folder, path, end);
    folder[end] = '\0';
}

std::int32_t parseDecimal(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = (*text++ == '-');
    long long value = 0;
    while (*text >= '0' && *text <= '9') {
        if (value <= 2147483648LL)
            value = value * 10 + (*text - '0');
        ++text;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        value = 2147483647LL;
    if (value < -2147483648LL)
        value = -2147483648LL;
    return static_cast<std::int32_t>(value);
}

std::int32_t readNumber(const char* key, std::int32_t fallback)
{
    std::int32_t value = settingsFile->readInt("system", key);
    return value < 0 ? fallback : value;
}

}  // namespace

SettingsFile* settingsFile = nullptr;
const char debugPassPhrase[] = NUMPL_DEBUG_PASSWORD;

char programDir[kPathSize + 1] = "";
char dataDir[kPathSize] = "";
char fontFace[kFontFaceSize] = "";
const char* windowTitle = kTitle;
std::int32_t win_left = kDefaultLeft;
std::int32_t win_top = kDefaultTop;
std::int32_t win_width = kDefaultWidth;
std::int32_t win_height = kDefaultHeight;
std::int32_t FontSize_Number = kDefaultNumberSize;
std::int32_t FontSize_Memo = kDefaultMemoSize;

SettingsFile::SettingsFile(const char* folder)
{
    copyCut(path, sizeof path, folder);
    appendCut(path, sizeof path, "numpl.ini");
}

const char* SettingsFile::readText(const char* section, const char* key) const
{
    static char text[kSettingsTextSize];
    readProfileText(path, section, key, "", text, sizeof text);
    return text;
}

std::int32_t SettingsFile::readInt(const char* section, const char* key) const
{
    // As long as any text read: a zero-padded number is still a decimal number.
    char text[kSettingsTextSize];
    readProfileText(path, section, key, "-1", text, sizeof text);
    return parseDecimal(text);
}

bool SettingsFile::writeInt(const char* section, const char* key, std::int32_t value) const
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return writeProfileText(path, section, key, text);
}

bool readStartupSettings(const char* programPath)
{
    folderOf(programPath, programDir, kPathSize + 1);
    delete settingsFile;
    settingsFile = new SettingsFile(programDir);

    win_left = readNumber("win_left", kDefaultLeft);
    win_top = readNumber("win_top", kDefaultTop);
    win_width = readNumber("win_width", kDefaultWidth);
    win_height = readNumber("win_height", kDefaultHeight);
    FontSize_Number = readNumber("FontSize_Number", kDefaultNumberSize);
    FontSize_Memo = readNumber("FontSize_Memo", kDefaultMemoSize);

    copyCut(fontFace, sizeof fontFace, settingsFile->readText("system", "FontFace"));
    if (fontFace[0] == '\0')
        copyCut(fontFace, sizeof fontFace, kDefaultFontFace);

    const bool debugMode = std::strcmp(settingsFile->readText("debug", "password"), debugPassPhrase) == 0;
    windowTitle = debugMode ? kDebugTitle : kTitle;

    copyCut(dataDir, sizeof dataDir, programDir);
    appendCut(dataDir, sizeof dataDir, settingsFile->readText("system", "DataDir"));
    return debugMode;
}
