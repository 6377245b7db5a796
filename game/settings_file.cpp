#include "game/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/shift_jis.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The bytes of the character at i. The decoder of code page 932 takes the byte after a
// lead byte with it whatever that byte is, but a NUL.
std::size_t widthAt(const std::string& text, std::size_t i, std::size_t end)
{
    return isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < end && text[i + 1] != '\0' ? 2 : 1;
}

// One line, its blanks around it left out; every position is that of a whole character.
struct Line {
    std::size_t begin = 0;      // the first character that is no blank
    std::size_t end = 0;        // after the last one
    std::size_t textEnd = 0;    // where the line end starts
    std::size_t next = 0;       // after the line end, CR and LF as many as there are
    std::size_t equals = std::string::npos;   // the first '='
    std::size_t bracket = std::string::npos;  // the last ']' after the first character

    bool isSection() const { return begin < end && bracket != std::string::npos; }
};

Line lineAt(const std::string& text, std::size_t start)
{
    Line line;
    line.begin = std::string::npos;
    std::size_t i = start;
    while (i < text.size() && !isLineEnd(text[i])) {
        const std::size_t width = widthAt(text, i, text.size());
        if (width == 1 && !isBlank(text[i])) {
            if (line.begin == std::string::npos)
                line.begin = i;
            if (text[i] == '=' && line.equals == std::string::npos)
                line.equals = i;
            if (text[i] == ']' && i > line.begin)
                line.bracket = i;
        } else if (width == 2 && line.begin == std::string::npos) {
            line.begin = i;
        }
        if (width == 2 || !isBlank(text[i]))
            line.end = i + width;
        i += width;
    }
    line.textEnd = i;
    while (i < text.size() && isLineEnd(text[i]))
        ++i;
    line.next = i;
    if (line.begin == std::string::npos)
        line.begin = line.end = start;
    // A section's name is the whole line for a key, so '[' must come first.
    if (line.begin < line.end && text[line.begin] != '[')
        line.bracket = std::string::npos;
    return line;
}

// Where the text starts for the profile functions; npos for UTF-16 text.
std::size_t textStart(const std::string& bytes)
{
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        return std::string::npos;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return 3;
    return 0;
}

std::vector<Line> linesOf(const std::string& bytes)
{
    std::vector<Line> lines;
    const std::size_t start = textStart(bytes);
    if (start == std::string::npos)
        return lines;
    for (std::size_t at = start; at < bytes.size();) {
        lines.push_back(lineAt(bytes, at));
        at = lines.back().next;
    }
    return lines;
}

// Without the blanks at its ends.
void trim(const std::string& text, std::size_t& begin, std::size_t& end)
{
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // A blank byte after a lead byte is part of its character: only whole characters go.
    std::size_t last = begin;
    for (std::size_t i = begin; i < end;) {
        const std::size_t width = widthAt(text, i, end);
        if (width == 2 || !isBlank(text[i]))
            last = i + width;
        i += width;
    }
    end = last;
}

// A name of the file, up to a NUL, against one of the program's ASCII names.
bool sameName(const std::string& text, std::size_t begin, std::size_t end, const char* name)
{
    const std::size_t nul = text.find('\0', begin);
    if (nul < end)
        end = nul;
    const std::size_t length = std::strlen(name);
    if (end - begin != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        char a = text[begin + i];
        char b = name[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

bool isSectionNamed(const std::string& bytes, const Line& line, const char* section)
{
    if (!line.isSection())
        return false;
    std::size_t begin = line.begin + 1;
    std::size_t end = line.bracket;
    trim(bytes, begin, end);
    return sameName(bytes, begin, end, section);
}

// The key's name: up to the '=', or the whole line.
bool isKeyNamed(const std::string& bytes, const Line& line, const char* key)
{
    if (line.begin == line.end || line.isSection())
        return false;
    std::size_t begin = line.begin;
    std::size_t end = line.equals != std::string::npos ? line.equals : line.end;
    trim(bytes, begin, end);
    return sameName(bytes, begin, end, key);
}

struct Place {
    std::size_t section = std::string::npos;  // line of the first section of the name
    std::size_t key = std::string::npos;      // line of its first key of the name
    std::size_t last = std::string::npos;     // the section's last line that is not blank
};

Place find(const std::string& bytes, const std::vector<Line>& lines, const char* section, const char* key)
{
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (place.section == std::string::npos) {
            if (isSectionNamed(bytes, lines[i], section))
                place.section = place.last = i;
            continue;
        }
        if (lines[i].isSection())
            break;
        if (lines[i].begin == lines[i].end)
            continue;
        place.last = i;
        if (place.key == std::string::npos && isKeyNamed(bytes, lines[i], key))
            place.key = i;
    }
    return place;
}


// The value between matching quotes, when it has them.
bool isQuoted(const std::string& text, std::size_t begin, std::size_t end)
{
    if (end - begin < 2 || (text[begin] != '"' && text[begin] != '\''))
        return false;
    std::size_t last = begin;
    for (std::size_t i = begin; i < end; i += widthAt(text, i, end))
        last = i;
    return last > begin && text[last] == text[begin];
}

// The value of a key line as a read gives it: after the '=' and its blanks, to the line's
// last character or a NUL before it, inside its quotes when it has them.
void valueSpan(const std::string& bytes, const Line& line, std::size_t& begin, std::size_t& end)
{
    begin = line.equals + 1;
    end = line.end;
    trim(bytes, begin, end);
    const std::size_t nul = bytes.find('\0', begin);
    if (nul < end)
        end = nul;
    if (isQuoted(bytes, begin, end)) {
        ++begin;
        --end;
    }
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

}  // namespace

bool findProfileValue(const std::string& bytes, const char* section, const char* key, std::string& value)
{
    const std::vector<Line> lines = linesOf(bytes);
    const Place place = find(bytes, lines, section, key);
    if (place.key == std::string::npos || lines[place.key].equals == std::string::npos)
        return false;
    std::size_t begin = 0;
    std::size_t end = 0;
    valueSpan(bytes, lines[place.key], begin, end);
    value.assign(bytes, begin, end - begin);
    return true;
}

bool setProfileValue(std::string& bytes, const char* section, const char* key, const std::string& value)
{
    if (textStart(bytes) == std::string::npos)
        return false;
    const std::vector<Line> lines = linesOf(bytes);
    const Place place = find(bytes, lines, section, key);
    const std::string entry = std::string(key) + "=" + value + "\r\n";
    if (place.key != std::string::npos) {
        const Line& line = lines[place.key];
        if (line.equals == std::string::npos) {
            // "key" alone: the value after the name the program matched, before anything
            // a NUL hides.
            bytes.insert(line.begin + std::strlen(key), "=" + value);
            return true;
        }
        std::size_t begin = 0;
        std::size_t end = 0;
        // Only the value as a read gives it: what a NUL hides stays, and quotes stay.
        valueSpan(bytes, line, begin, end);
        bytes.replace(begin, end - begin, value);
        return true;
    }
    if (place.section != std::string::npos) {
        // After the section's last line and the first line end that follows it.
        const Line& last = lines[place.last];
        if (last.textEnd == last.next) {
            bytes.insert(last.next, "\r\n" + entry);
        } else {
            const std::size_t after = last.textEnd + (bytes.compare(last.textEnd, 2, "\r\n") == 0 ? 2 : 1);
            bytes.insert(after, entry);
        }
        return true;
    }
    // A lead byte alone at the very end takes the CR with it: the same character to the
    // decoder as before, and the LF still ends the line.
    if (!lines.empty() && lines.back().textEnd == lines.back().next)
        bytes += "\r\n";
    bytes += "[" + std::string(section) + "]\r\n" + entry;
    return true;
}

SettingsFile::SettingsFile(const FilePath& folder) : path(folder + L"numpl.ini") {}

bool readSettingsBytes(const FilePath& path, std::string& bytes)
{
    bytes.clear();
    errno = 0;
    std::FILE* file = openFile(path, "rb");
    if (file == nullptr)
        return errno == ENOENT;
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

namespace {

// Never the first byte of a character without its second: a lead byte alone at the end
// stays, as the decoder reads it.
std::string cutValue(std::string value)
{
    std::size_t end = 0;
    while (end < value.size()) {
        const std::size_t width = widthAt(value, end, value.size());
        if (end + width > kSettingsTextSize - 1)
            break;
        end += width;
    }
    value.resize(end);
    return value;
}

}  // namespace

std::string profileText(const std::string& bytes, const char* section, const char* key)
{
    std::string value;
    if (!findProfileValue(bytes, section, key, value))
        return "";
    return cutValue(value);
}

std::int32_t profileInt(const std::string& bytes, const char* section, const char* key)
{
    std::string value;
    if (!findProfileValue(bytes, section, key, value))
        return -1;
    // As long as any text read: a zero-padded number is still a decimal number.
    return parseDecimal(cutValue(value).c_str());
}

std::string SettingsFile::bytes() const
{
    std::string bytes;
    if (path.empty() || !readSettingsBytes(path, bytes))
        return "";
    return bytes;
}

std::string SettingsFile::readText(const char* section, const char* key) const
{
    return profileText(bytes(), section, key);
}

std::int32_t SettingsFile::readInt(const char* section, const char* key) const
{
    return profileInt(bytes(), section, key);
}
