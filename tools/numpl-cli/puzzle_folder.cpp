/*
 * Claims a file name by creating it: the number counts up from the one kept for the Level for as
 * long as createNewFile fails with EEXIST, so no other program can take the name between a check
 * and the creation. The text then goes to that same descriptor.
 */
#include "tools/numpl-cli/puzzle_folder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "game/puzzle_file.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

namespace {

std::string pathInFolder(const std::string& folder, const std::string& name)
{
#ifdef _WIN32
    // After a bare drive such as "C:" a backslash would name the drive's root, not its current
    // folder.
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/' || folder.back() == ':');
    return separated ? folder + name : folder + "\\" + name;
#else
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
#endif
}

}  // namespace

bool writePuzzleFile(PuzzleFolder& files, const Grid& puzzle, int level, std::string& path)
{
    const std::string text = puzzleFileText(puzzle);
    std::int32_t& next = files.nextNumber[level >= 0 && level <= 10 ? level : 0];
    for (std::int32_t number = next;; ++number) {
        path = pathInFolder(files.folder, puzzleFileName(level, number));
        const int fd = createNewFile(path);  // bytes as they are: the writer's CR LF
        // At INT_MAX a taken name ends as an error, before ++number could overflow.
        if (fd < 0 && errno == EEXIST && number < INT_MAX)
            continue;
        // Moved on before the write, so a number whose file fails and is removed isn't tried
        // again.
        if (fd >= 0)
            next = number < INT_MAX ? number + 1 : number;
        if (fd < 0) {
            printText(stderr, "numpl-cli: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
        bool ok = writeAll(fd, text.data(), text.size());
        int error = errno;
        // The close comes first in the condition, so the descriptor is released after a failed
        // write too; that write's errno, saved above, is then the one told.
        if (closeFd(fd) != 0 && ok) {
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
