/*
 * Splits paths at their last separator and hands them to the C library's file calls, wide on
 * Windows and through utf8Of elsewhere.
 */
#include "game/file_path.h"

namespace {

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/' || c == L':';
}

}  // namespace

std::size_t fileNameStart(const FilePath& path)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The last separator wins: "C:\dir\a.txt" gives 7, a bare name 0, and a path ending in a
        // separator its full length, so the name is empty.
        if (isSeparator(path[i]))
            start = i + 1;
    }
    return start;
}

FilePath asciiPath(const std::string& text)
{
    // Widens char by char without decoding, which is right only for ASCII.
    return FilePath(text.begin(), text.end());
}

#ifndef _WIN32
// A wide character is UTF-32 here.
std::string utf8Of(const FilePath& path)
{
    std::string bytes;
    for (wchar_t c : path) {
        unsigned long code = static_cast<unsigned long>(c);
        // Replaced before encoding, so the four-byte branch never sees a code above its range.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = 0xFFFD;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+3042 becomes E3 81 82.
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}
#endif

std::FILE* openFile(const FilePath& path, const char* mode)
{
#ifdef _WIN32
    const std::string narrowMode(mode);
    return _wfopen(path.c_str(), FilePath(narrowMode.begin(), narrowMode.end()).c_str());
#else
    return std::fopen(utf8Of(path).c_str(), mode);
#endif
}

bool removeFile(const FilePath& path)
{
#ifdef _WIN32
    return _wremove(path.c_str()) == 0;
#else
    // False also when there was no such file to remove.
    return std::remove(utf8Of(path).c_str()) == 0;
#endif
}
