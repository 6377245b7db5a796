// The screen's DPI. The program declares itself DPI aware, so Windows does not stretch
// its window as a picture: it lays itself out at the screen's DPI, from a layout drawn
// for 96 DPI (the cell size, the fonts of numpl.ini, the status panes, the window size).
#pragma once

#include <cstdint>

// Reads the DPI of the screen once, before the window is made.
void readScreenDpi();

// A length of the 96-DPI layout at the screen's DPI, rounded to the nearest pixel; at
// 96 DPI the length itself.
std::int32_t scaled(std::int32_t length);
