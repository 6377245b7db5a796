#include "game/settings.h"

#include <cstdio>
#include <cstring>

#include "game/file_commands.h"
#include "game/shift_jis.h"

#ifndef NUMPL_DEBUG_PASSWORD
#error "NUMPL_DEBUG_PASSWORD must be defined by the build"
#endif

namespace {

// Appends at most what fits in a holder of `size` bytes, never half a double-byte character.
void appendCut(char* holder, std::size_t size, const char* text)
{
    // The holder must already be terminated, since the text goes in at its NUL; copyCut empties it
    // first for that reason.
    std::size_t used = std::strlen(holder);
    std::size_t i = 0;
    while (text[i] != '\0') {
        bool lead = isLeadByte(static_cast<unsigned char>(text[i]));
        if (lead && text[i + 1] == '\0')
            break;  // half a character, cut off by an earlier read
        std::size_t width = lead ? 2 : 1;
        // The 1 keeps room for the NUL: with size 260 and 258 bytes used, a single byte still
        // fits, but a double-byte character ends the copy.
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

// The second unit of a UTF-16 surrogate pair.
bool isSecondHalf(wchar_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::int32_t readNumber(const std::string& bytes, const char* key, std::int32_t fallback)
{
    std::int32_t value = profileInt(bytes, "system", key);
    return value < 0 ? fallback : value;
}

}  // namespace

const char debugPassPhrase[] = NUMPL_DEBUG_PASSWORD;
const char kTitle[] = "ZUXナンバープレイス";
const char kDebugTitle[] = "ZUXナンバープレイス - Debug";

// Here rather than beside the reader, which so needs nothing of the window layer: the
// file is written as a saved puzzle is, under a name of its own first.
bool SettingsFile::writeInts(const char* section, std::initializer_list<SettingNumber> numbers) const
{
    std::string bytes;
    if (path.empty() || !readSettingsBytes(path, bytes))
        return false;
    const std::string before = bytes;
    for (const SettingNumber& number : numbers) {
        if (!setProfileValue(bytes, section, number.key, std::to_string(number.value)))
            return false;
    }
    return bytes == before || writeFileReplacing(path, bytes);
}

Settings readSettings(const FilePath& programPath)
{
    // Every key that is missing keeps the record's default.
    Settings settings;
    settings.programDir = folderOf(programPath);
    settings.file = SettingsFile(settings.programDir);
    // Every key from one read of the file.
    const std::string file = settings.file.bytes();

    settings.window.left = readNumber(file, "win_left", settings.window.left);
    settings.window.top = readNumber(file, "win_top", settings.window.top);
    settings.window.width = readNumber(file, "win_width", settings.window.width);
    settings.window.height = readNumber(file, "win_height", settings.window.height);
    settings.numberFontSize = readNumber(file, "FontSize_Number", settings.numberFontSize);
    settings.memoFontSize = readNumber(file, "FontSize_Memo", settings.memoFontSize);

    // An empty face keeps the default.
    const std::string face = profileText(file, "system", "FontFace");
    char cut[kFontFaceSize] = "";
    copyCut(cut, sizeof cut, face.c_str());
    if (cut[0] != '\0')
        std::memcpy(settings.fontFace, cut, sizeof cut);

    settings.debug = profileText(file, "debug", "password") == debugPassPhrase;
    if (settings.debug)
        settings.title = kDebugTitle;

    // The folder is Shift-JIS text in the file, a path of any letters once read; as long
    // as a path may be, never half of a letter past U+FFFF.
    settings.dataDir = settings.programDir + pathFromShiftJis(profileText(file, "system", "DataDir").c_str());
    if (settings.dataDir.size() > kPathSize - 1) {
        std::size_t end = kPathSize - 1;
        if (isSecondHalf(settings.dataDir[end]))
            --end;
        settings.dataDir.resize(end);
    }
    return settings;
}

void writeSettings(const Settings& settings)
{
    settings.file.writeInts("system", {{"win_left", settings.window.left}, {"win_top", settings.window.top}});
}
