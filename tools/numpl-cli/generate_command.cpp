// numpl-cli generate: new puzzles, one line each, and perhaps their files.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "generator/symmetry.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/csv_field.h"
#include "tools/numpl-cli/file_system.h"
#include "tools/numpl-cli/puzzle_folder.h"
#include "tools/numpl-cli/puzzle_input.h"
#include "tools/numpl-cli/puzzle_maker.h"

namespace {

// The one place where generate's output is written: the puzzle's line, after its file.
bool takePuzzle(const char* folder, bool csv, const Grid& puzzle, const PuzzleRating& rating)
{
    std::string path;
    const bool written = folder == nullptr || writePuzzleFile(folder, puzzle, rating.level, path);
    const char* separator = csv ? "," : " ";
    std::string line = gridDigits(puzzle) + separator + std::to_string(rating.level) + separator +
                       std::to_string(rating.ansCount);
    if (folder != nullptr && written)
        line += separator + (csv ? csvField(path) : path);
    writeText(stdout, line + "\n");
    std::fflush(stdout);
    return written;
}

}  // namespace

int generateCommand(int argc, char** argv)
{
    MakeSettings settings;
    const char* folder = nullptr;
    bool csv = false;
    const std::vector<CliOption> table = {
        flagOption("--debug", settings.debug),
        flagOption("--csv", csv),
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
        printText(stderr, "numpl-cli: --files: %s is no folder\n", folder);
        return kExitUsage;
    }
    if (csv)
        writeText(stdout, folder != nullptr ? "puzzle,level,solutions,file\n" : "puzzle,level,solutions\n");
    return makePuzzles(settings, [folder, csv](const Grid& puzzle, const PuzzleRating& rating) {
        return takePuzzle(folder, csv, puzzle, rating);
    });
}
