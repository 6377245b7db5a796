#include "game/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

// Windows keeps no permission bits to carry over, and the C runtime gives no file two
// links: the temporary file beside the path itself replaces it.
bool makeTemporary(const SystemPath& path, const char* program, FileReplacement& replacement)
{
    replacement.target = path;
    const std::size_t separator = path.find_last_of(L"\\/:");
    const SystemPath folder = separator == SystemPath::npos ? SystemPath() : path.substr(0, separator + 1);
    const std::string name = std::string(".") + program + "-" + std::to_string(GetCurrentProcessId()) + "-";
    for (unsigned number = 0; number < 1000; ++number) {
        const std::string tail = name + std::to_string(number) + ".tmp";
        replacement.temporary = folder + SystemPath(tail.begin(), tail.end());
        // Shared for deletion, so that a Ctrl+C handler can remove it while it is open.
        const HANDLE file = CreateFileW(replacement.temporary.c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
                continue;
            errno = error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
            return false;
        }
        replacement.fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
        if (replacement.fd < 0) {
            CloseHandle(file);
            DeleteFileW(replacement.temporary.c_str());
            return false;
        }
        return true;
    }
    errno = EEXIST;
    return false;
}

int closeFd(int fd)
{
    return _close(fd);
}

int openToOverwrite(const SystemPath& path)
{
    return _wopen(path.c_str(), O_WRONLY | O_TRUNC | O_BINARY);
}

bool moveOver(const SystemPath& from, const SystemPath& to)
{
    // rename() of the C library refuses to replace a file that is there. Write-through: the
    // move is on the disk when it returns.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = EACCES;
    return false;
}

void removeTemporary(const SystemPath& path)
{
    _wremove(path.c_str());
}

#else

// Permission bits for a new file, as open(2) would give them.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The path with its symbolic links followed, where they lead to a file or a folder that is
// there; else the path itself.
SystemPath linkTarget(const SystemPath& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    const SystemPath target = resolved;
    std::free(resolved);
    return target;
}

bool makeTemporary(const SystemPath& path, const char* program, FileReplacement& replacement)
{
    struct stat info;
    const bool exists = stat(path.c_str(), &info) == 0;
    replacement.target = exists ? linkTarget(path) : path;
    replacement.inPlace = exists && S_ISREG(info.st_mode) && info.st_nlink > 1;
    const std::size_t separator = replacement.target.find_last_of('/');
    replacement.temporary =
        (separator == SystemPath::npos ? SystemPath() : replacement.target.substr(0, separator + 1)) + "." +
        program + "-XXXXXX";
    replacement.fd = mkstemp(&replacement.temporary[0]);
    if (replacement.fd < 0)
        return false;
    if (fchmod(replacement.fd, exists ? info.st_mode & 07777 : newFileMode()) != 0) {
        const int error = errno;
        discardReplacement(replacement);
        errno = error;
        return false;
    }
    return true;
}

int closeFd(int fd)
{
    return close(fd);
}

int openToOverwrite(const SystemPath& path)
{
    return open(path.c_str(), O_WRONLY | O_TRUNC);
}

bool moveOver(const SystemPath& from, const SystemPath& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void removeTemporary(const SystemPath& path)
{
    std::remove(path.c_str());
}

#endif

// Writes the bytes over the file from its start, through another descriptor: false with
// errno set.
bool overwrite(const SystemPath& path, const std::string& bytes)
{
    const int fd = openToOverwrite(path);
    bool ok = fd >= 0 && writeAll(fd, bytes.data(), bytes.size());
    const int error = errno;
    if (fd >= 0 && closeFd(fd) != 0 && ok)
        return false;
    errno = error;
    return ok;
}

}  // namespace

bool beginReplacement(const SystemPath& path, const char* program, FileReplacement& replacement)
{
    replacement = FileReplacement();
    if (makeTemporary(path, program, replacement))
        return true;
    replacement.temporary.clear();
    replacement.fd = -1;
    return false;
}

bool finishReplacement(FileReplacement& replacement, const std::string& bytes)
{
    bool ok = writeAll(replacement.fd, bytes.data(), bytes.size());
    int error = errno;
    if (closeFd(replacement.fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    replacement.fd = -1;
    if (ok && replacement.inPlace) {
        // The temporary file took the whole text, so the disk has room for it.
        ok = overwrite(replacement.target, bytes);
        error = errno;
    } else if (ok && moveOver(replacement.temporary, replacement.target)) {
        replacement.temporary.clear();
    } else if (ok) {
        ok = false;
        error = errno;
    }
    discardReplacement(replacement);
    errno = error;
    return ok;
}

void discardReplacement(FileReplacement& replacement)
{
    if (replacement.fd >= 0)
        closeFd(replacement.fd);
    replacement.fd = -1;
    if (!replacement.temporary.empty())
        removeTemporary(replacement.temporary);
    replacement.temporary.clear();
}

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
