// Shift-JIS text as the program's paths and settings hold it.
#pragma once

#include <cstddef>

// A lead byte: the byte after it is part of the same character, even a '\'.
inline bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The file's name with its extension: what follows the last drive or folder separator.
const char* fileNamePart(const char* path);
