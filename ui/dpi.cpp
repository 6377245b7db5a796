#include "ui/dpi.h"

namespace {

std::int32_t dpiOfScreen = kLayoutDpi;

}  // namespace

void setScreenDpi(std::int32_t dpi)
{
    dpiOfScreen = dpi > 0 ? dpi : kLayoutDpi;
}

std::int32_t scaled(std::int32_t length)
{
    // Halves away from zero, as MulDiv rounds.
    const std::int64_t product = static_cast<std::int64_t>(length) * dpiOfScreen;
    const std::int64_t half = kLayoutDpi / 2;
    return static_cast<std::int32_t>(product >= 0 ? (product + half) / kLayoutDpi : -((-product + half) / kLayoutDpi));
}
