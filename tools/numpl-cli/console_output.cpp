#include "tools/numpl-cli/console_output.h"

#include <cstdarg>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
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

void writeConsole(HANDLE console, const std::string& text)
{
    // Line ends as the C library's text mode writes them.
    std::string lines;
    for (char c : text) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    const int size = static_cast<int>(lines.size());
    const int wideSize = MultiByteToWideChar(CP_ACP, 0, lines.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return;
    std::vector<wchar_t> wide(static_cast<std::size_t>(wideSize));
    MultiByteToWideChar(CP_ACP, 0, lines.data(), size, wide.data(), wideSize);
    // In pieces, as a console takes a limited amount at once.
    constexpr int kPiece = 8192;
    for (int at = 0; at < wideSize;) {
        DWORD written = 0;
        const int piece = wideSize - at < kPiece ? wideSize - at : kPiece;
        if (!WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(piece), &written, nullptr) || written == 0)
            return;
        at += static_cast<int>(written);
    }
}
#endif

}  // namespace

void writeText(std::FILE* stream, const std::string& text)
{
#ifdef _WIN32
    if (const HANDLE console = consoleOf(stream)) {
        std::fflush(stream);  // what the C library holds comes first
        writeConsole(console, text);
        return;
    }
#endif
    std::fwrite(text.data(), 1, text.size(), stream);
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
