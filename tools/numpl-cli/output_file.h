// Where a command's whole output goes: standard output, or a file that is replaced only
// once the new text is written in full.
#pragma once

#include <string>

#include "game/file_replacement.h"

// An output being written. A file that is there is replaced as game/file_replacement.h
// replaces it (its links followed, its mode kept, a file of several hard links rewritten in
// place). A path that is no plain file (a FIFO, a device) is written straight, and one that
// is standard output's own file (/dev/stdout) goes to standard output. SIGINT, SIGTERM and
// SIGHUP (Ctrl+C on Windows) remove the temporary file.
struct OutputFile {
    std::string path;              // as given, for messages; empty for standard output
    FileReplacement replacement;   // of a plain file, or of none there
    int fd = -1;                   // a path that is no plain file, written straight
};

// Opens the output (path nullptr: standard output), before anything is written, so that a
// path that cannot be written is told before the work begins. False when told.
bool openOutput(const char* path, OutputFile& output);
// Writes the text and puts it in place. False on failure, told on standard error, and a
// file that was there stays as it was.
bool finishOutput(OutputFile& output, const std::string& text);
// Leaves the output unwritten: the temporary file goes, a file there stays as it was.
void discardOutput(OutputFile& output);
