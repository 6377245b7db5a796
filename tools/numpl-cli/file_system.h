// Files by UTF-8 paths, the same calls on every system: on Windows each path is handed to
// the system in UTF-16, so that a path of any letters opens, whatever the code page.
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/file_replacement.h"

std::FILE* openFile(const std::string& path, const char* mode);
// Opens the file to read its bytes as they are.
void openInput(std::ifstream& file, const std::string& path);
// A new file to write bytes into, made only where none is (errno EEXIST then): its
// descriptor, or -1 with errno set.
int createNewFile(const std::string& path);
void removeFile(const std::string& path);
bool isFolder(const std::string& path);

// Reading bytes as they are: a file's descriptor, or -1 with errno set; standard input's
// descriptor, binary on Windows too.
int openToRead(const std::string& path);
int standardInputFd();
// Up to `size` bytes: how many, 0 at the end, -1 with errno set on an error.
long readSome(int fd, char* buffer, unsigned size);
int closeFd(int fd);

// What --output finds at a path, its links followed.
struct PathFacts {
    bool exists = false;
    bool regular = false;         // a plain file (not a folder, device or FIFO)
    bool standardOutput = false;  // the very file standard output goes to
};
PathFacts pathFacts(const std::string& path);
// Opens a file that is there (a device, a FIFO) to write it from its start.
int openToOverwrite(const std::string& path);
// The path as the system's calls take it (UTF-16 on Windows), for the file replacement
// that --output shares with the game.
SystemPath systemPathOf(const std::string& path);

// Adds a FILE operand to `names`. On Windows, where the shell leaves it to the program, a
// name with '*' or '?' in its last part stands for the files that match it as
// FindFirstFileW matches (every name but "." and ".."), each joined to the pattern's folder
// part, in the order of their names compared as upper case, UTF-16 unit by unit (then
// exactly); a pattern that matches nothing is told and false. Elsewhere the shell has
// expanded the operand and it is added as it is.
bool addFileOperand(const std::string& operand, std::vector<std::string>& names);
