/*
 * Checks UTF-8 and, on Windows, converts it to and from UTF-16 and into Shift-JIS. Everything that
 * reads UTF-8 goes through decodeSequence, whose length of 0 means that the bytes at that place
 * are invalid. isUtf8 stops there, while the conversions step over one byte and go on, so that
 * they always reach the end. An unpaired surrogate fails isUtf8 but survives utf8FromWide followed
 * by wideFromUtf8, as three bytes in between.
 */
#include "tools/numpl-cli/text_encoding.h"

#include <cstdint>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The code point of the UTF-8 sequence at `at` and its length; surrogates are taken (the
// Windows side writes unpaired ones so) and told apart by the caller. Length 0 when the
// bytes start no sequence.
int decodeSequence(const std::string& text, std::size_t at, std::uint32_t& codePoint)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // 0xF5 up would pass U+10FFFF. With those leads gone, two bytes need no overlong check below.
    const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A sequence cut off by the end of the text is invalid, which also keeps the loop's reads
    // inside it.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
        return 0;
    // The mask leaves the lead's payload bits, 0x0F for three bytes: E3 81 82 gives 0x3, then
    // 0xC1, then 0x3042.
    codePoint = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // Overlong forms and code points past U+10FFFF.
    if ((length == 3 && codePoint < 0x800) || (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)))
        return 0;
    return length;
}

bool isSurrogate(std::uint32_t codePoint)
{
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

}  // namespace

bool isUtf8(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t codePoint = 0;
        const int length = decodeSequence(text, at, codePoint);
        // ED A0 80 decodes to 0xD800, for example, and is turned down only here.
        if (length == 0 || isSurrogate(codePoint))
            return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

#ifdef _WIN32

namespace {

void appendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Surrogates take this branch like any other code point below 0x10000.
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | codePoint >> 18);
        out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The UTF-16 units of a code point; one for a surrogate of its own.
int wideUnits(std::uint32_t codePoint, wchar_t* units)
{
    if (codePoint < 0x10000) {
        units[0] = static_cast<wchar_t>(codePoint);
        return 1;
    }
    // U+1F600 leaves 0xF600 after the subtraction: the upper ten bits, 0x3D, give 0xD83D and the
    // lower ten, 0x200, give 0xDE00.
    units[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    return 2;
}

}  // namespace

std::string utf8FromWide(const wchar_t* wide)
{
    std::string out;
    for (const wchar_t* p = wide; *p != L'\0'; ++p) {
        std::uint32_t codePoint = static_cast<std::uint16_t>(*p);
        // For the last unit this reads the terminator, which is no low surrogate, so a high one at
        // the end stays unpaired.
        const std::uint32_t next = static_cast<std::uint16_t>(p[1]);
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (next - 0xDC00);
            ++p;
        }
        appendUtf8(out, codePoint);
    }
    return out;
}

std::wstring wideFromUtf8(const std::string& utf8)
{
    std::wstring out;
    for (std::size_t at = 0; at < utf8.size();) {
        std::uint32_t codePoint = 0xFFFD;
        const int length = decodeSequence(utf8, at, codePoint);
        wchar_t units[2];
        out.append(units, static_cast<std::size_t>(wideUnits(length == 0 ? 0xFFFD : codePoint, units)));
        // Only one byte is skipped after a failure, so a valid character right behind a broken
        // lead is still found.
        at += length == 0 ? 1 : static_cast<std::size_t>(length);
    }
    return out;
}

std::string shiftJisFromUtf8(const std::string& utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {  // the same byte in Shift-JIS
            out += static_cast<char>(lead);
            ++at;
            continue;
        }
        std::uint32_t codePoint = 0xFFFD;
        const int length = decodeSequence(utf8, at, codePoint);
        at += length == 0 ? 1 : static_cast<std::size_t>(length);
        wchar_t units[2];
        const int unitCount = wideUnits(length == 0 ? 0xFFFD : codePoint, units);
        char bytes[8];
        BOOL defaulted = FALSE;
        // One character a call, so `defaulted` speaks for that character alone.
        // WC_NO_BEST_FIT_CHARS makes one without an exact match count as defaulted instead of
        // turning into a look-alike.
        const int byteCount =
            isSurrogate(codePoint) ? 0
                                   : WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, units, unitCount, bytes,
                                                         static_cast<int>(sizeof bytes), nullptr, &defaulted);
        if (byteCount > 0 && !defaulted) {
            out.append(bytes, static_cast<std::size_t>(byteCount));
        } else {
            char escape[16];
            // At least four hex digits: U+00E9 would read <U+00E9>, and the longest, <U+10FFFF>,
            // fits the buffer with its terminator.
            std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(codePoint));
            out += escape;
        }
    }
    return out;
}

#endif
