// The screen's DPI. The program declares itself DPI aware, so Windows does not stretch
// its window as a picture: it lays itself out at the screen's DPI from a layout drawn for
// 96 DPI (the board, the fonts of numpl.ini, the status panes, the window size).
#pragma once

#include <cstdint>

constexpr std::int32_t kLayoutDpi = 96;

// A length of the 96-DPI layout at the given DPI, rounded to the nearest pixel as MulDiv
// rounds; at 96 DPI the length itself. A DPI of 0 or less is taken as 96.
std::int32_t scaled(std::int32_t length, std::int32_t dpi);
