// Text out of numpl-cli, UTF-8 inside. Into a Windows console it goes through WriteConsoleW,
// so that a path of any letters reads right in a console of any code page; into a file or
// a pipe on Windows it goes in Shift-JIS, a letter that code page lacks as "<U+XXXX>"
// (text_encoding.h). On other systems the bytes go as they are.
#pragma once

#include <cstdio>
#include <string>

void writeText(std::FILE* stream, const std::string& text);
// A line of an input file as it was read, Shift-JIS as the game writes its files: into a
// Windows console read as such, elsewhere the bytes as they are.
void writeInputText(std::FILE* stream, const std::string& bytes);
#ifdef __GNUC__
__attribute__((format(printf, 2, 3)))
#endif
void printText(std::FILE* stream, const char* format, ...);

// A console on Windows (GetConsoleMode succeeds on its handle), a terminal elsewhere.
bool isTerminal(std::FILE* stream);
