// Text out of numpl-cli. Into a Windows console it goes through WriteConsoleW, converted
// from the program's code page, so that a Japanese path reads right in a console of any
// code page; into a file or a pipe, and on other systems, the bytes go as they are.
#pragma once

#include <cstdio>
#include <string>

void writeText(std::FILE* stream, const std::string& text);
#ifdef __GNUC__
__attribute__((format(printf, 2, 3)))
#endif
void printText(std::FILE* stream, const char* format, ...);

// A console on Windows (GetConsoleMode succeeds on its handle), a terminal elsewhere.
bool isTerminal(std::FILE* stream);
