// Files by UTF-8 paths, the same calls on every system: on Windows each path is handed to
// the system in UTF-16, so that a path of any letters opens, whatever the code page.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

std::FILE* openFile(const std::string& path, const char* mode);
// Opens the file to read its bytes as they are.
void openInput(std::ifstream& file, const std::string& path);
// A new file to write bytes into, made only where none is (errno EEXIST then): its
// descriptor, or -1 with errno set.
int createNewFile(const std::string& path);
// Renames `from` to `to`, replacing a file there. False with errno set on failure.
bool replaceFile(const std::string& from, const std::string& to);
void removeFile(const std::string& path);
bool isFolder(const std::string& path);

// Adds a FILE operand to `names`. On Windows, where the shell leaves it to the program, a
// name with '*' or '?' in its last part stands for the files that match it as
// FindFirstFileW matches (every name but "." and ".."), each joined to the pattern's folder
// part, in the order of their names compared as upper case, UTF-16 unit by unit (then
// exactly); a pattern that matches nothing is told and false. Elsewhere the shell has
// expanded the operand and it is added as it is.
bool addFileOperand(const std::string& operand, std::vector<std::string>& names);
