/*
 * Converts layout lengths to device pixels in integer arithmetic, with a 64-bit product that two
 * 32-bit factors cannot overflow.
 */
#include "ui/dpi.h"

std::int32_t scaled(std::int32_t length, std::int32_t dpi)
{
    if (dpi <= 0)
        dpi = kLayoutDpi;
    // Halves away from zero, as MulDiv rounds.
    const std::int64_t product = static_cast<std::int64_t>(length) * dpi;
    // At 144 DPI a length of 1 gives (144 + 48) / 96 = 2, and -1 gives -2.
    const std::int64_t half = kLayoutDpi / 2;
    return static_cast<std::int32_t>(product >= 0 ? (product + half) / kLayoutDpi : -((-product + half) / kLayoutDpi));
}
