// Where a command's whole output goes: standard output, or a file that is replaced only
// once the new text is written in full.
#pragma once

#include <string>

// Writes the text to standard output (path nullptr, bytes as they are, also on Windows),
// or into a new file beside `path` that is then renamed to it, so that a file there stays
// as it was unless the new one is whole. False on failure, told on standard error.
bool writeOutput(const char* path, const std::string& text);
