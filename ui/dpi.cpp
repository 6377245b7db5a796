#include "ui/dpi.h"

#include <windows.h>

namespace {

constexpr int kLayoutDpi = 96;
int screenDpi = kLayoutDpi;

}  // namespace

void readScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    screenDpi = dpi > 0 ? dpi : kLayoutDpi;
}

std::int32_t scaled(std::int32_t length)
{
    return MulDiv(length, screenDpi, kLayoutDpi);
}
