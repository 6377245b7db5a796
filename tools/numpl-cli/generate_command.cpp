// numpl-cli generate: new puzzles, one line each, and perhaps their files.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "generator/symmetry.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/puzzle_folder.h"
#include "tools/numpl-cli/puzzle_input.h"
#include "tools/numpl-cli/puzzle_maker.h"

namespace {

// The one place where generate's output is written: the puzzle's line, after its file.
bool takePuzzle(const char* folder, const Grid& puzzle, const PuzzleRating& rating)
{
    std::string path;
    const bool written = folder == nullptr || writePuzzleFile(folder, puzzle, rating.level, path);
    if (folder != nullptr && written)
        std::printf("%s %d %d %s\n", gridDigits(puzzle).c_str(), rating.level, rating.ansCount, path.c_str());
    else
        std::printf("%s %d %d\n", gridDigits(puzzle).c_str(), rating.level, rating.ansCount);
    std::fflush(stdout);
    return written;
}

}  // namespace

int generateCommand(int argc, char** argv)
{
    MakeSettings settings;
    const char* folder = nullptr;
    const std::vector<CliOption> table = {
        flagOption("--debug", settings.debug),
        textOption("--files", folder, "a folder"),
        numberOption("--count", settings.count, 0, INT_MAX),
        numberOption("--reduce", settings.reduce, INT_MIN, INT_MAX),
        numberOption("--seed", settings.seed, 0, UINT_MAX),
        numberOption("--level", settings.level, 1, 10),
        numberOption("--max-tries", settings.maxTries, 1, LLONG_MAX),
        choiceOption("--symmetry", settings.symmetry, kSymmetryNames),
    };
    if (!readOptions(argc, argv, 2, table, nullptr))
        return kExitUsage;
    if (folder != nullptr && !isFolder(folder)) {
        std::fprintf(stderr, "numpl-cli: --files: %s is no folder\n", folder);
        return kExitUsage;
    }
    return makePuzzles(settings, [folder](const Grid& puzzle, const PuzzleRating& rating) {
        return takePuzzle(folder, puzzle, rating);
    });
}
