// Conversions between the program's Shift-JIS and the UTF-16 of the W calls.
#include "ui/screen_text.h"

#include "game/file_path.h"

#include <string>
#include <vector>

namespace {

// Turns code page 932 text into UTF-16 for the wide Windows calls, and control text back into 932.
// Outgoing text passes through widen, which yields an empty string for null, empty or
// unconvertible input, so callers need no check of their own. Incoming text passes through
// narrowCut, which fits it to the caller's buffer. The converted strings are temporaries that last
// only for the call they are handed to.
constexpr UINT kProgramCodePage = 932;

std::wstring widen(UINT codePage, const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return std::wstring();
    // The length -1 makes the count include the terminating zero: "A" gives 2. Building the result
    // from the pointer drops that zero again.
    const int length = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::vector<wchar_t> wide(static_cast<std::size_t>(length));
    MultiByteToWideChar(codePage, 0, text, -1, wide.data(), length);
    return std::wstring(wide.data());
}

// The UTF-16 text as Shift-JIS into a buffer of size bytes, cut on a whole character.
void narrowCut(const wchar_t* text, char* buffer, std::size_t size)
{
    // Without this, size - 1 below would wrap round to a huge limit.
    if (size == 0)
        return;
    std::string narrow;
    const int length = WideCharToMultiByte(kProgramCodePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
        std::vector<char> bytes(static_cast<std::size_t>(length));
        WideCharToMultiByte(kProgramCodePage, 0, text, -1, bytes.data(), length, nullptr, nullptr);
        narrow = bytes.data();
    }
    // Walks by whole characters, since a cut between two bytes would leave a stray lead byte. With
    // size 4 and a one-byte character before two double-byte ones, end goes 0, 1, 3; the next
    // would reach 5, past 3, so three bytes and the zero are written.
    std::size_t end = 0;
    while (end < narrow.size()) {
        const std::size_t width =
            IsDBCSLeadByteEx(kProgramCodePage, static_cast<BYTE>(narrow[end])) && end + 1 < narrow.size() ? 2 : 1;
        if (end + width > size - 1)
            break;
        end += width;
    }
    narrow.copy(buffer, end);
    buffer[end] = '\0';
}

}  // namespace

std::wstring toScreen(const char* text)
{
    return widen(kProgramCodePage, text);
}

FilePath pathFromShiftJis(const char* text)
{
    return widen(kProgramCodePage, text);
}

void setScreenText(HWND window, const char* text)
{
    SetWindowTextW(window, toScreen(text).c_str());
}

void readScreenText(HWND window, char* buffer, std::size_t size)
{
    const int length = GetWindowTextLengthW(window);
    // The extra element holds the terminating zero, so an empty window still gives narrowCut a
    // valid empty string.
    std::vector<wchar_t> wide(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()));
    narrowCut(wide.data(), buffer, size);
}

int showBox(const char* text, const char* caption, unsigned type)
{
    return MessageBoxW(nullptr, toScreen(text).c_str(), toScreen(caption).c_str(), type);
}

HFONT createScreenFont(const char* face, int height, int weight)
{
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, toScreen(face).c_str());
}

void drawScreenText(HDC dc, const char* text, RECT& rect, UINT format)
{
    // The rectangle is passed by reference because DrawTextW writes the measured size into it when
    // format has DT_CALCRECT.
    const std::wstring wide = toScreen(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
}
