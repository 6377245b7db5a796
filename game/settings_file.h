// numpl.ini: Shift-JIS text that the program reads byte by byte itself, as the Windows
// profile functions read a file in code page 932, whatever code page the program runs in,
// and that it changes in place, leaving every other byte as it was.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/file_path.h"

constexpr int kSettingsTextSize = 1024;  // the longest value read, NUL included

// How a file's lines are read:
// - a line ends at CR or LF, and any run of them is one line end; blanks (space, tab,
//   VT, FF and Ctrl-Z) around a line, a name or a value do not count;
// - a lead byte and the byte after it are one character, whatever that byte is (a CR, an
//   LF, '[', ']' or '='), unless it is a NUL or the end of the file;
// - "[name]" starts a section, name ending at the line's last ']'; a line starting with
//   '[' without one is a key line;
// - "key=value" at the first '='; a line without one is a key without a value, which
//   reads as missing;
// - names match in either case of ASCII, and a NUL ends a name or a value;
// - the first section of a name is the only one looked in, and its first line of a key
//   the only one read;
// - a value in matching quotes, double or single, loses them;
// - a UTF-8 byte order mark is skipped; a UTF-16 file holds nothing.

// The value of key in section in the file's bytes; false when it is missing.
bool findProfileValue(const std::string& bytes, const char* section, const char* key, std::string& value);

// Sets key of section to value (text without line ends or quotes): the value of its first
// line in place, a line added at the end of the section, or the section added at the end
// of the file; new lines end in CR LF. False, the bytes as they were, for a UTF-16 file.
bool setProfileValue(std::string& bytes, const char* section, const char* key, const std::string& value);

// The value, cut to kSettingsTextSize - 1 bytes and never between the two bytes of a
// character, or the empty text when the key is missing.
std::string profileText(const std::string& bytes, const char* section, const char* key);
// The value as a decimal number, or -1 when the key is missing.
std::int32_t profileInt(const std::string& bytes, const char* section, const char* key);

// A number to write under a key.
struct SettingNumber {
    const char* key;
    std::int32_t value;
};

struct SettingsFile {
    FilePath path;  // none: every key reads as missing

    SettingsFile() = default;
    explicit SettingsFile(const FilePath& folder);

    // The file's bytes as every read takes them: empty without a path, a file, or one that
    // can be read. A caller that reads several keys at once reads them from these.
    std::string bytes() const;
    // profileText and profileInt of the file as it is now.
    std::string readText(const char* section, const char* key) const;
    std::int32_t readInt(const char* section, const char* key) const;
    // The file with the values changed, written safely beside it once; false, the file
    // as it was, when it cannot be read or written.
    bool writeInts(const char* section, std::initializer_list<SettingNumber> numbers) const;
    bool writeInt(const char* section, const char* key, std::int32_t value) const
    {
        return writeInts(section, {{key, value}});
    }
};

// The whole file; a missing file reads as empty. False when it exists but cannot be read.
bool readSettingsBytes(const FilePath& path, std::string& bytes);
