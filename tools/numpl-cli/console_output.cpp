/*
 * Sends each piece of output by where its stream leads: a terminal may get control characters
 * escaped, while a file or pipe gets text meant to be read by other programs. writeText,
 * writeOwnText and printText all end in writeUtf8; writeInputText takes its own path because its
 * bytes are not UTF-8. On Windows a console is written past the C library's buffer, so that buffer
 * is flushed first to keep the text in order. A caller that flushes as it goes keeps the errno of
 * the first failure and hands it to finishStandardOutput at the end.
 */
#include "tools/numpl-cli/console_output.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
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
    // WriteConsoleW does not pass through the C library's text mode, so "a\n" has to become
    // "a\r\n" here.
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
    // The console may take less than it is offered, so `at` moves by what was written and not by
    // the piece. A failed or empty write gives up, as repeating it could go on forever.
    for (int at = 0; at < wideSize;) {
        DWORD written = 0;
        int piece = wideSize - at < kPiece ? wideSize - at : kPiece;
        // A piece of 8192 that ends in a high surrogate shrinks to 8191, and the pair then opens
        // the next piece. A piece of one is left alone, since a piece of none would end the loop.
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
    // The first call only measures. It gives 0 for empty input as well as for a failure, and both
    // end as an empty string.
    const int wideSize = MultiByteToWideChar(932, 0, bytes.data(), size, nullptr, 0);
    if (wideSize <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(932, 0, bytes.data(), size, &wide[0], wideSize);
    return wide;
}
#endif

// `terminal` asks for escaping and matters only when the stream is a terminal; a file or pipe gets
// its control characters unescaped either way.
void writeUtf8(std::FILE* stream, const std::string& text, bool terminal)
{
#ifdef _WIN32
    if (const HANDLE console = consoleOf(stream)) {
        std::fflush(stream);  // what the C library holds comes first
        writeConsole(console, wideFromUtf8(terminal ? escapedControls(text, true) : text));
        return;
    }
    const std::string bytes = shiftJisFromUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
#else
    if (terminal && isatty(fileno(stream))) {
        const std::string shown = escapedControls(text, true);
        std::fwrite(shown.data(), 1, shown.size(), stream);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
#endif
}

}  // namespace

std::string escapedControls(const std::string& text, bool utf8)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char escape[8];
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
        } else if (utf8 && c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(text[++i]));
            shown += escape;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

void writeText(std::FILE* stream, const std::string& text)
{
    writeUtf8(stream, text, true);
}

void writeOwnText(std::FILE* stream, const std::string& text)
{
    writeUtf8(stream, text, false);
}

void writeInputText(std::FILE* stream, const std::string& bytes)
{
#ifdef _WIN32
    if (const HANDLE console = consoleOf(stream)) {
        std::fflush(stream);
        writeConsole(console, wideFromShiftJis(escapedControls(bytes, false)));
        return;
    }
#else
    if (isatty(fileno(stream))) {
        const std::string shown = escapedControls(bytes, true);
        std::fwrite(shown.data(), 1, shown.size(), stream);
        return;
    }
#endif
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

int flushStandardOutput()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    // The stream's error flag may come from an earlier write, with errno still 0 now; EIO then
    // stands in, so that a failure is never returned as 0.
    return errno != 0 ? errno : EIO;
}

bool finishStandardOutput(int error)
{
    const int last = flushStandardOutput();
    if (last == 0 && error == 0)
        return true;
    // The earlier error wins, as it is the one that first cut the output short.
    const int why = error != 0 ? error : last;
    if (why != EPIPE)
        printText(stderr, "numpl-cli: cannot write the output: %s\n", std::strerror(why));
    return false;
}

void printText(std::FILE* stream, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring call uses up `args`, so the second formatting needs a copy taken before it.
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // A negative size means the format failed and 0 means there is no text; neither writes
    // anything.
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
