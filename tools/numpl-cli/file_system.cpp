#include "tools/numpl-cli/file_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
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
    return _wopen(wideFromUtf8(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY, 0666);
}

bool replaceFile(const std::string& from, const std::string& to)
{
    // rename() of the C library refuses to replace a file that is there.
    if (MoveFileExW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    errno = EACCES;
    return false;
}

void removeFile(const std::string& path)
{
    _wremove(wideFromUtf8(path).c_str());
}

bool isFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}


int openToRead(const std::string& path)
{
    return _wopen(wideFromUtf8(path).c_str(), O_RDONLY | O_BINARY);
}

int standardInputFd()
{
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

PathFacts pathFacts(const std::string& path)
{
    PathFacts facts;
    struct _stat64 info;
    if (_wstat64(wideFromUtf8(path).c_str(), &info) != 0)
        return facts;
    facts.exists = true;
    facts.regular = (info.st_mode & _S_IFMT) == _S_IFREG;
    facts.mode = info.st_mode & 0777;
    return facts;
}

std::string linkTarget(const std::string& path)
{
    return path;
}

int createTemporaryBeside(const std::string& path, std::string& name)
{
    const std::size_t separator = path.find_last_of("\\/:");
    const std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    for (unsigned number = 0; number < 1000; ++number) {
        name = folder + ".numpl-cli-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(number) + ".tmp";
        // Shared for deletion, so that the Ctrl+C handler can remove it while it is open.
        const HANDLE file = CreateFileW(wideFromUtf8(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
                continue;
            errno = error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
            return -1;
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
        if (fd < 0)
            CloseHandle(file);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

int openToOverwrite(const std::string& path)
{
    return _wopen(wideFromUtf8(path).c_str(), O_WRONLY | O_TRUNC | O_BINARY);
}

bool setFileMode(int, unsigned)
{
    return true;  // Windows keeps no permission bits of this kind
}

namespace {

// As NTFS and the C runtime order names: case-insensitive ordinal, ties broken exactly so
// that the order is one.
bool nameBefore(const std::wstring& a, const std::wstring& b)
{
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
    if (found.empty()) {
        printText(stderr, "numpl-cli: no file matches %s\n", operand.c_str());
        return false;
    }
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

bool replaceFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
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
    facts.linked = facts.regular && info.st_nlink > 1;
    facts.mode = info.st_mode & 07777;
    struct stat output;
    facts.standardOutput =
        fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == info.st_dev && output.st_ino == info.st_ino;
    return facts;
}

std::string linkTarget(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    const std::string target = resolved;
    std::free(resolved);
    return target;
}

int createTemporaryBeside(const std::string& path, std::string& name)
{
    const std::size_t separator = path.find_last_of('/');
    name = (separator == std::string::npos ? std::string() : path.substr(0, separator + 1)) + ".numpl-cli-XXXXXX";
    return mkstemp(&name[0]);
}

int openToOverwrite(const std::string& path)
{
    return open(path.c_str(), O_WRONLY | O_TRUNC);
}

bool setFileMode(int fd, unsigned mode)
{
    return fchmod(fd, static_cast<mode_t>(mode)) == 0;
}

#endif

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    for (std::size_t at = 0; at < size;) {
        const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(size - at, 1u << 20));
        errno = 0;
        const long long n = static_cast<long long>(write(fd, bytes + at, piece));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (errno == 0)
                errno = ENOSPC;  // nothing written: the disk is full
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return true;
}
