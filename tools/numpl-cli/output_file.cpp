#include "tools/numpl-cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

namespace {

bool writeAll(int fd, const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(text.size() - at, 1u << 20));
        errno = 0;
        const long long n = static_cast<long long>(write(fd, text.data() + at, piece));
        if (n <= 0) {
            if (errno == 0)
                errno = ENOSPC;  // nothing written: the disk is full
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside `path`, its name free: PATH.part, PATH.part2, ...
int createBeside(const char* path, std::string& name)
{
    for (int number = 1; number < 1000; ++number) {
        name = std::string(path) + ".part" + (number == 1 ? std::string() : std::to_string(number));
        const int fd = createNewFile(name);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

bool writeOutput(const char* path, const std::string& text)
{
    if (path == nullptr) {
#ifdef _WIN32
        _setmode(_fileno(stdout), _O_BINARY);  // the same bytes as on other systems
#endif
        const bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
        if (!ok)
            printText(stderr, "numpl-cli: cannot write the output: %s\n", std::strerror(errno));
        return ok;
    }
    std::string part;
    const int fd = createBeside(path, part);
    if (fd < 0) {
        printText(stderr, "numpl-cli: cannot write %s: %s\n", path, std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !replaceFile(part, path)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        printText(stderr, "numpl-cli: cannot write %s: %s\n", path, std::strerror(error));
        removeFile(part);
    }
    return ok;
}
