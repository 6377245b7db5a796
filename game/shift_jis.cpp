/*
 * Scans forward, stepping over double-byte characters whole, so a trail byte equal to '\' never
 * moves the name's start.
 */
#include "game/shift_jis.h"

const char* fileNamePart(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (isLeadByte(static_cast<unsigned char>(*p))) {
            if (p[1] == '\0')
                break;
            ++p;
        } else if (*p == '\\' || *p == '/' || *p == ':') {
            name = p + 1;
        }
    }
    return name;
}
