// Replacing a file safely: the new bytes are written whole into a temporary file beside
// it, which then takes its place, so that a write that fails leaves the file that was
// there as it was. The game's Save and settings file and numpl-cli's --output write so.
// It knows files only, nothing of the game, and is built as a library of its own.
#pragma once

#include <cstddef>
#include <string>

// A path as the system's own calls take it: UTF-16 on Windows, for the W calls, so that a
// path of any letters opens whatever the code page; elsewhere the bytes that open(2) takes.
#ifdef _WIN32
using SystemPath = std::wstring;
#else
using SystemPath = std::string;
#endif

// A file being replaced. Its symbolic links are followed, so that a link keeps pointing at
// the new text; the temporary file gets the mode of the file replaced (of a new file the
// mode open(2) gives); a file of several hard links is rewritten in place once the
// temporary file showed that the text fits, so that every link sees it. The temporary file
// can be removed while it is open, so that a signal's handler may take it away.
struct FileReplacement {
    SystemPath target;     // the file replaced, its links followed
    SystemPath temporary;  // written first; empty when none is open
    int fd = -1;           // the temporary file's
    bool inPlace = false;  // the target has other hard links
};

// Makes the temporary file beside the file at path, named after the program (".PROGRAM-"
// and a part of its own, short whatever the name of path). False with errno set, nothing
// made.
bool beginReplacement(const SystemPath& path, const char* program, FileReplacement& replacement);
// Writes the bytes and puts them in place; the temporary file is gone either way. False
// with errno set, and the file that was there stays as it was.
bool finishReplacement(FileReplacement& replacement, const std::string& bytes);
// Leaves the file as it was: the temporary file goes.
void discardReplacement(FileReplacement& replacement);

// Writes all of it to the descriptor: false with errno set (ENOSPC for a write that took
// nothing).
bool writeAll(int fd, const char* bytes, std::size_t size);
