// Texts on their way to and from the screen.
//
// The program's texts are Shift-JIS (code page 932), whatever the system's code page for
// programs that are not Unicode. Handed to an ANSI call on a system set to another code
// page, they would come out as mojibake. So every text that reaches the screen is
// converted here from 932 and given to the W form of its call, and every text read back
// from a control is converted to 932: on a Japanese system the bytes are exactly those
// the ANSI calls would give.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// The Shift-JIS text as UTF-16; an empty one for nullptr.
std::wstring toScreen(const char* text);

// The few calls that take or give a text, in their W form.
void setScreenText(HWND window, const char* text);
// The window's text as Shift-JIS into a buffer of size bytes, cut after the last whole
// character that fits with the terminating zero; a character that code page 932 lacks
// becomes '?'.
void readScreenText(HWND window, char* buffer, std::size_t size);
int showBox(const char* text, const char* caption, unsigned type);
HFONT createScreenFont(const char* face, int height, int weight);
void drawScreenText(HDC dc, const char* text, RECT& rect, UINT format);
