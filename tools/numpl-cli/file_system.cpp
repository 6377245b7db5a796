/*
 * Wraps the system's file calls twice, once for Windows and once for POSIX, and `_WIN32` picks the
 * set that is compiled, so a change to one usually needs its twin. The Windows set turns each
 * UTF-8 path into UTF-16 just before the call, while the POSIX set passes the bytes on.
 * Descriptors from the open calls go through readSome until it gives 0, then to closeFd. Nothing
 * is kept between calls, and failures come back as return values for the caller to tell, except
 * that the Windows addFileOperand prints its own message.
 */
#include "tools/numpl-cli/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <cwchar>

#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/text_encoding.h"
#else
#include <unistd.h>
#endif

#ifdef _WIN32

std::FILE* openFile(const std::string& path, const char* mode)
{
    return _wfopen(wideFromUtf8(path).c_str(), wideFromUtf8(mode).c_str());
}

void openInput(std::ifstream& file, const std::string& path)
{
    file.open(wideFromUtf8(path).c_str(), std::ios::binary);
}

int createNewFile(const std::string& path)
{
    // Without O_BINARY the runtime would write each "\n" as "\r\n"; O_EXCL makes the check and the
    // creation one step.
    return _wopen(wideFromUtf8(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY, 0666);
}

void removeFile(const std::string& path)
{
    _wremove(wideFromUtf8(path).c_str());
}

bool isFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    // INVALID_FILE_ATTRIBUTES has all its bits set, the directory bit too, so a missing path would
    // pass for a folder without the first test.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}


int openToRead(const std::string& path)
{
    return _wopen(wideFromUtf8(path).c_str(), O_RDONLY | O_BINARY);
}

int standardInputFd()
{
    // In text mode the runtime would drop the "\r" of "\r\n" and take Ctrl+Z for the end of input.
    _setmode(0, _O_BINARY);
    return 0;
}

long readSome(int fd, char* buffer, unsigned size)
{
    return _read(fd, buffer, size);
}

int closeFd(int fd)
{
    return _close(fd);
}

// standardOutput keeps its default of false here; only the POSIX version compares the path with
// standard output.
PathFacts pathFacts(const std::string& path)
{
    PathFacts facts;
    struct _stat64 info;
    if (_wstat64(wideFromUtf8(path).c_str(), &info) != 0)
        return facts;
    facts.exists = true;
    facts.regular = (info.st_mode & _S_IFMT) == _S_IFREG;
    return facts;
}

int openToOverwrite(const std::string& path)
{
    return _wopen(wideFromUtf8(path).c_str(), O_WRONLY | O_TRUNC | O_BINARY);
}

SystemPath systemPathOf(const std::string& path)
{
    return wideFromUtf8(path);
}

namespace {

// As NTFS and the C runtime order names: case-insensitive ordinal, ties broken exactly so
// that the order is one.
bool nameBefore(const std::wstring& a, const std::wstring& b)
{
    // "a.csv" comes before "B.csv", though a plain < would put 'B' (66) before 'a' (97). "A.csv"
    // and "a.csv" are equal here, and the exact comparison then puts "A.csv" first.
    const int order = CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE);
    return order != CSTR_EQUAL ? order == CSTR_LESS_THAN : a < b;
}

}  // namespace

bool addFileOperand(const std::string& operand, std::vector<std::string>& names)
{
    // "\\?\" opens a path that Windows takes as it is; its '?' is none of the pattern's.
    const std::size_t start = operand.compare(0, 4, "\\\\?\\") == 0 ? 4 : 0;
    if (operand.find_first_of("*?", start) == std::string::npos) {
        names.push_back(operand);
        return true;
    }
    // The search gives bare names, so the folder part is kept with its separator to be put back:
    // "in\*.csv" gives "in\", and "C:*.csv" gives "C:".
    const std::size_t separator = operand.find_last_of("\\/:");
    const std::string folder = separator == std::string::npos ? std::string() : operand.substr(0, separator + 1);
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(wideFromUtf8(operand).c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (std::wcscmp(entry.cFileName, L".") != 0 && std::wcscmp(entry.cFileName, L"..") != 0)
                found.push_back(entry.cFileName);
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    // Also reached when the search itself failed or found only "." and ".."; `names` is then
    // unchanged.
    if (found.empty()) {
        printText(stderr, "numpl-cli: no file matches %s\n", operand.c_str());
        return false;
    }
    // FindNextFileW promises no order, so the names are sorted to make runs repeatable.
    std::sort(found.begin(), found.end(), nameBefore);
    for (const std::wstring& name : found)
        names.push_back(folder + utf8FromWide(name.c_str()));
    return true;
}

#else

std::FILE* openFile(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

void openInput(std::ifstream& file, const std::string& path)
{
    file.open(path.c_str(), std::ios::binary);
}

int createNewFile(const std::string& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
}

void removeFile(const std::string& path)
{
    std::remove(path.c_str());
}

bool isFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool addFileOperand(const std::string& operand, std::vector<std::string>& names)
{
    names.push_back(operand);
    return true;
}

int openToRead(const std::string& path)
{
    return open(path.c_str(), O_RDONLY);
}

int standardInputFd()
{
    return STDIN_FILENO;
}

long readSome(int fd, char* buffer, unsigned size)
{
    // A signal that arrives before any byte is read ends read with EINTR, which is no error of the
    // file, so the read is tried again.
    for (;;) {
        const ssize_t n = read(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return static_cast<long>(n);
    }
}

int closeFd(int fd)
{
    return close(fd);
}

PathFacts pathFacts(const std::string& path)
{
    PathFacts facts;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return facts;
    facts.exists = true;
    facts.regular = S_ISREG(info.st_mode);
    struct stat output;
    // Device and inode together identify a file, whatever path led to it. When standard output is
    // closed, fstat fails and the answer is false.
    facts.standardOutput =
        fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == info.st_dev && output.st_ino == info.st_ino;
    return facts;
}

int openToOverwrite(const std::string& path)
{
    // Without O_CREAT a path that has gone since pathFacts looked at it fails instead of becoming
    // a plain file.
    return open(path.c_str(), O_WRONLY | O_TRUNC);
}

SystemPath systemPathOf(const std::string& path)
{
    return path;
}

#endif
