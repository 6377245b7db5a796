/*
 * Turns one command-line argument into UTF-8, or rejects it, with one of two bodies chosen at
 * compile time. The Windows body goes from the ANSI code page through UTF-16 to UTF-8, asking each
 * conversion for its size before filling a buffer. The other body converts nothing: it steps
 * through the bytes one sequence at a time and copies the argument only once the whole of it has
 * passed.
 */
#include "tools/numpl-cli/utf8_argument.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>

bool utf8Argument(const char* argument, std::string& utf8)
{
    utf8.clear();
    if (*argument == '\0')
        return true;
    // The length of -1 makes the size include the terminating NUL, so the converted text is
    // terminated too.
    const int wide = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, argument, -1, nullptr, 0);
    if (wide <= 0)
        return false;
    std::vector<wchar_t> text(static_cast<std::size_t>(wide));
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, argument, -1, text.data(), wide);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return false;
    std::vector<char> out(static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), -1, out.data(), bytes, nullptr, nullptr);
    utf8.assign(out.data());
    return true;
}

#else

namespace {

// The length of the UTF-8 sequence at `text`, or 0 when it is none (overlong forms,
// surrogates and code points past U+10FFFF are none).
int sequenceLength(const unsigned char* text)
{
    const unsigned char lead = text[0];
    if (lead < 0x80)
        return 1;
    int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A NUL is no continuation byte, so a sequence cut short by the end of the string fails here
    // before anything past the terminator is read.
    for (int k = 1; k < length; ++k)
        if ((text[k] & 0xC0) != 0x80)
            return 0;
    const unsigned char second = text[1];
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

}  // namespace

bool utf8Argument(const char* argument, std::string& utf8)
{
    const unsigned char* text = reinterpret_cast<const unsigned char*>(argument);
    for (std::size_t at = 0; text[at] != '\0';) {
        const int length = sequenceLength(text + at);
        if (length == 0)
            return false;
        at += static_cast<std::size_t>(length);
    }
    utf8 = argument;
    return true;
}

#endif
