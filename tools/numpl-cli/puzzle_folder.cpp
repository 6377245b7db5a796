/*
 * Tells whether a path is a folder and saves a puzzle in one under a numbered name.
 * writePuzzleFile builds the text once, then tries numbers from 1 upwards and lets the exclusive
 * open decide whether a name is free, so no separate check can go stale in between. The name tried
 * last stays in `path`, on failure too.
 */
#include "tools/numpl-cli/puzzle_folder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "game/puzzle_file.h"
#include "game/shift_jis.h"
#include "tools/numpl-cli/console_output.h"

namespace {

#ifdef O_BINARY
constexpr int kBinaryFlag = O_BINARY;  // the writer's CR LF as they are
#else
constexpr int kBinaryFlag = 0;
#endif

// Adds a separator only where the folder lacks one: "out" and "out/" both give "out/NAME".
std::string pathInFolder(const std::string& folder, const std::string& name)
{
#ifdef _WIN32
    // The ANSI code page is Shift-JIS: a backslash may be the second byte of a character.
    const bool separated = !folder.empty() && *fileNamePart(folder.c_str()) == '\0';
    return separated ? folder + name : folder + "\\" + name;
#else
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
#endif
}

}  // namespace

bool isFolder(const char* path)
{
    struct stat info;
    // A path that stat can't reach counts as no folder.
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool writePuzzleFile(const char* folder, const Grid& puzzle, int level, std::string& path)
{
    const std::string text = puzzleFileText(puzzle);
    for (std::int32_t number = 1;; ++number) {
        path = pathInFolder(folder, puzzleFileName(level, number));
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | kBinaryFlag, 0666);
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
        // Taken before close, which may change errno.
        int error = errno;
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (!ok) {
            printText(stderr, "numpl-cli: cannot write %s: %s\n", path.c_str(), std::strerror(error));
            // The exclusive open succeeded, so this file was created here and removing it takes
            // away nothing older.
            std::remove(path.c_str());
        }
        return ok;
    }
}
