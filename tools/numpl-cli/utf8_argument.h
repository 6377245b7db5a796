// A command-line argument as UTF-8: on Windows it comes in the ANSI code page (Shift-JIS
// on a Japanese system), elsewhere it is taken as UTF-8 and must be such.
#pragma once

#include <string>

// False when the argument is no text of its encoding.
bool utf8Argument(const char* argument, std::string& utf8);
