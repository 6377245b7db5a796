// The program's command line, split into arguments the way Windows programs do.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name. Blanks and tabs part them, except inside
// double quotes; backslashes count only before a quote (2n give n and a quote that opens
// or closes, 2n + 1 give n and a quote character); "" inside quotes is a quote character.
// The line is the UTF-16 one of the W call, so that a path of any letters comes through.
std::vector<std::wstring> commandLineArguments(const wchar_t* commandLine);
