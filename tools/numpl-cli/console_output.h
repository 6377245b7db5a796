// Text out of numpl-cli, UTF-8 inside. Into a Windows console it goes through WriteConsoleW,
// so that a path of any letters reads right in a console of any code page; into a file or
// a pipe on Windows it goes in Shift-JIS, a letter that code page lacks as "<U+XXXX>"
// (text_encoding.h). On other systems the bytes go as they are. Into a terminal (a console)
// a control character other than a line end or a tab is shown escaped, "\x1B", so that a
// file's bytes or an option's value can never move the cursor or recolour the screen.
#pragma once

#include <cstdio>
#include <string>

void writeText(std::FILE* stream, const std::string& text);
// The program's own text that holds control characters on purpose (the progress line's
// carriage returns): into a terminal as it is.
void writeOwnText(std::FILE* stream, const std::string& text);
// A line of an input file as it was read, Shift-JIS as the game writes its files: into a
// Windows console read as such, elsewhere the bytes as they are.
void writeInputText(std::FILE* stream, const std::string& bytes);
#ifdef __GNUC__
__attribute__((format(printf, 2, 3)))
#endif
void printText(std::FILE* stream, const char* format, ...);

// The text with every control character but line feed and tab written as \xHH: C0 and
// DEL, and with `utf8` the C1 characters U+0080 to U+009F too (as \u0080). Shift-JIS keeps
// its C0 bytes apart from its letters, so `utf8` false suits it.
std::string escapedControls(const std::string& text, bool utf8);

// Flushes standard output: 0, or the errno of the write that failed.
int flushStandardOutput();
// Ends the writing of standard output: true when everything written got there. Else tells
// why on standard error, `error` being the errno of a flush that failed earlier, if any; a
// closed pipe ends quietly, as when SIGPIPE ends a program.
bool finishStandardOutput(int error);

// A console on Windows (GetConsoleMode succeeds on its handle), a terminal elsewhere.
bool isTerminal(std::FILE* stream);
