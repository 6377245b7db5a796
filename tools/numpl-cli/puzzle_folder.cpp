#include "tools/numpl-cli/puzzle_folder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "game/puzzle_file.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

namespace {

std::string pathInFolder(const std::string& folder, const std::string& name)
{
#ifdef _WIN32
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/' || folder.back() == ':');
    return separated ? folder + name : folder + "\\" + name;
#else
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
#endif
}

}  // namespace

bool writePuzzleFile(const std::string& folder, const Grid& puzzle, int level, std::string& path)
{
    const std::string text = puzzleFileText(puzzle);
    for (std::int32_t number = 1;; ++number) {
        path = pathInFolder(folder, puzzleFileName(level, number));
        const int fd = createNewFile(path);  // bytes as they are: the writer's CR LF
        if (fd < 0 && errno == EEXIST && number < INT_MAX)
            continue;
        if (fd < 0) {
            printText(stderr, "numpl-cli: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        errno = 0;
        bool ok = static_cast<long long>(write(fd, text.data(), static_cast<unsigned>(text.size()))) ==
                  static_cast<long long>(text.size());
        if (!ok && errno == 0)
            errno = ENOSPC;  // a short write: the disk is full
        int error = errno;
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (!ok) {
            printText(stderr, "numpl-cli: cannot write %s: %s\n", path.c_str(), std::strerror(error));
            removeFile(path);
        }
        return ok;
    }
}
