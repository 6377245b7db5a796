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
// False when either could not be written (writeError: the errno of standard output's).
bool takePuzzle(const char* folder, bool csv, const Grid& puzzle, const PuzzleRating& rating, PuzzleFolder& files,
                int& writeError)
{
    std::string path;
    const bool written = folder == nullptr || writePuzzleFile(files, puzzle, rating.level, path);
    const char* separator = csv ? "," : " ";
    std::string line = gridDigits(puzzle) + separator + std::to_string(rating.level) + separator +
                       std::to_string(rating.ansCount);
    if (folder != nullptr && written)
        line += separator + (csv ? csvField(path) : path);
    writeText(stdout, line + "\n");
    writeError = flushStandardOutput();
    return written && writeError == 0;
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
    const int read = readOptions("generate", argc, argv, table, nullptr);
    if (read != kRunCommand)
        return read;
    if (folder != nullptr && !isFolder(folder)) {
        printText(stderr, "numpl-cli: --files: %s is no folder\n", folder);
        return kExitUsage;
    }
    if (csv)
        writeText(stdout, folder != nullptr ? "puzzle,level,solutions,file\n" : "puzzle,level,solutions\n");
    PuzzleFolder files{folder != nullptr ? folder : ""};
    int writeError = 0;
    const int status = makePuzzles(settings, [&](const Grid& puzzle, const PuzzleRating& rating) {
        return takePuzzle(folder, csv, puzzle, rating, files, writeError);
    });
    return finishStandardOutput(writeError) ? status : kExitUsage;
}
