#include "tools/numpl-cli/console_output.h"

#include <cstdarg>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "tools/numpl-cli/text_encoding.h"
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// The console behind the stream, or nullptr when it goes to a file or a pipe.
HANDLE consoleOf(std::FILE* stream)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

// Line ends as the C library's text mode writes them.
std::wstring withConsoleLineEnds(const std::wstring& text)
{
    std::wstring lines;
    for (wchar_t c : text) {
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

void writeConsole(HANDLE console, const std::wstring& text)
{
    const std::wstring wide = withConsoleLineEnds(text);
    const int wideSize = static_cast<int>(wide.size());
    // In pieces, as a console takes a limited amount at once.
    constexpr int kPiece = 8192;
    for (int at = 0; at < wideSize;) {
        DWORD written = 0;
        int piece = wideSize - at < kPiece ? wideSize - at : kPiece;
        if (piece > 1 && at + piece < wideSize && wide[at + piece - 1] >= 0xD800 && wide[at + piece - 1] <= 0xDBFF)
            --piece;  // a letter past U+FFFF stays whole
        if (!WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(piece), &written, nullptr) || written == 0)
            return;
        at += static_cast<int>(written);
    }
}

// Shift-JIS bytes of an input file as UTF-16; a byte that is no such text becomes U+FFFD.
std::wstring wideFromShiftJis(const std::string& bytes)
{
    const int size = static_cast<int>(bytes.size());
    const int wideSize = MultiByteToWideChar(932, 0, bytes.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(932, 0, bytes.data(), size, &wide[0], wideSize);
    return wide;
}
#endif

}  // namespace

void writeText(std::FILE* stream, const std::string& text)
{
#ifdef _WIN32
    if (const HANDLE console = consoleOf(stream)) {
        std::fflush(stream);  // what the C library holds comes first
        writeConsole(console, wideFromUtf8(text));
        return;
    }
    const std::string bytes = shiftJisFromUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
#else
    std::fwrite(text.data(), 1, text.size(), stream);
#endif
}

void writeInputText(std::FILE* stream, const std::string& bytes)
{
#ifdef _WIN32
    if (const HANDLE console = consoleOf(stream)) {
        std::fflush(stream);
        writeConsole(console, wideFromShiftJis(bytes));
        return;
    }
#endif
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

void printText(std::FILE* stream, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (size > 0) {
        std::vector<char> text(static_cast<std::size_t>(size) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        writeText(stream, std::string(text.data(), static_cast<std::size_t>(size)));
    }
    va_end(again);
}

bool isTerminal(std::FILE* stream)
{
#ifdef _WIN32
    return consoleOf(stream) != nullptr;
#else
    return isatty(fileno(stream)) != 0;
#endif
}
