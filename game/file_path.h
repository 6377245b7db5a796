// Paths as the file system's W calls take them: UTF-16 on Windows, so that a folder or a
// file may be named with any letter, whatever code page the program runs in. Natively the
// same text in wide characters, opened by its UTF-8 form.
#pragma once

#include <cstdio>
#include <string>

using FilePath = std::wstring;

// Where the file's name begins: after the last drive or folder separator.
std::size_t fileNameStart(const FilePath& path);
inline FilePath fileNameOf(const FilePath& path)
{
    return path.substr(fileNameStart(path));
}
// Drive and folder, ending with the last separator; empty for a bare name.
inline FilePath folderOf(const FilePath& path)
{
    return path.substr(0, fileNameStart(path));
}

// A text of ASCII letters (a name the program makes) as a path.
FilePath asciiPath(const std::string& text);

#ifndef _WIN32
// The path in UTF-8, as the native build names files. A lone surrogate, which only UTF-16
// can hold, becomes U+FFFD.
std::string utf8Of(const FilePath& path);
#endif

// std::fopen and std::remove by the path.
std::FILE* openFile(const FilePath& path, const char* mode);
bool removeFile(const FilePath& path);

// Shift-JIS text (as the settings file holds a folder) as a path; a byte that is no
// Shift-JIS character becomes what the platform's converter makes of it. The window
// layer defines it.
FilePath pathFromShiftJis(const char* text);
