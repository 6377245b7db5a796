// numpl-cli book: puzzles read or made, with their solutions, as one HTML page to print.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "model/grid.h"
#include "solver/puzzle_start.h"
#include "solver/rating_trace.h"
#include "solver/solver.h"
#include "tools/numpl-cli/book_html.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/explain_text.h"
#include "tools/numpl-cli/output_file.h"
#include "tools/numpl-cli/puzzle_input.h"
#include "tools/numpl-cli/puzzle_maker.h"
#include "tools/numpl-cli/text_encoding.h"

namespace {

const char* const kPerPageChoices[] = {"1", "2", "4", "6", nullptr};
const int kPerPageValues[] = {1, 2, 4, 6};
const char* const kPaperChoices[] = {"a4", "letter", nullptr};
const char kDefaultTitle[] = "ZUXナンバープレイス";  // UTF-8, as the page is

struct BookOptions {
    long long perPage = 2;  // the index of "4"
    long long paper = 0;
    bool noSolutions = false;
    bool explain = false;  // the Level's reason under each solution
    const char* title = nullptr;  // the default title
    const char* output = nullptr;
    MakeSettings make;
    std::vector<std::string> files;
};

// A puzzle for the book and where it came from, to name it in a message.
struct BookSource {
    std::string digits;
    std::string where;
};

// kRunCommand, or the status to end with.
int readBookOptions(int argc, char** argv, BookOptions& options)
{
    options.make.count = -1;  // not given
    const std::vector<CliOption> table = {
        choiceOption("--per-page", options.perPage, kPerPageChoices),
        choiceOption("--paper", options.paper, kPaperChoices),
        flagOption("--no-solutions", options.noSolutions),
        flagOption("--explain", options.explain),
        textOption("--title", options.title, "a text"),
        textOption("--output", options.output, "a file"),
        numberOption("--level", options.make.level, 1, 10),
        numberOption("--count", options.make.count, 1, INT_MAX),
        numberOption("--seed", options.make.seed, 0, UINT_MAX),
    };
    const int read = readOptions("book", argc, argv, table, &options.files);
    if (read != kRunCommand)
        return read;
    const bool making = options.make.level != 0 || options.make.count >= 0 || options.make.seed >= 0;
    if (making && !options.files.empty()) {
        printText(stderr, "numpl-cli: book takes puzzles from FILEs or makes them (--level, --count, "
                             "--seed), not both\n");
        return kExitUsage;
    }
    if (making && options.make.count < 0)
        options.make.count = 1;
    if (!making && options.files.empty())
        options.files.push_back("-");
    return kRunCommand;
}

// Each puzzle's Level and solution, as a game start finds them; false when a puzzle has
// none or several (it would have no solution page), told for each.
bool solvePuzzles(const std::vector<BookSource>& sources, bool explain, std::vector<BookPuzzle>& puzzles)
{
    bool good = true;
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const Grid grid(sources[k].digits.c_str());
        const PuzzleStart start = startPuzzle(grid);
        if (start.counted.count != 1) {
            const std::string message = "numpl-cli: " + sources[k].where + ": puzzle No." + std::to_string(k + 1) +
                                        " has " + (start.counted.count == 0 ? "no solution" : "several solutions") +
                                        "; a book takes only puzzles of one solution\n";
            writeText(stderr, message);
            good = false;
            continue;
        }
        BookPuzzle puzzle{sources[k].digits, std::string(81, '0'), start.rating.level, ""};
        if (explain) {
            // Japanese, as every label of the book is.
            Solver rater(grid);
            RatingTrace trace;
            const bool rated = rater.rate(trace);
            puzzle.reason = briefReason(rater.rating, rated, trace, true);
        }
        for (int i = 0; i < 81; ++i)
            puzzle.solution[i] = static_cast<char>('0' + start.counted.solution[i]);
        puzzles.push_back(puzzle);
    }
    return good;
}

// The puzzles the options name: read from the files, or made as generate makes them.
bool gatherPuzzles(const BookOptions& options, std::vector<BookSource>& sources)
{
    if (options.files.empty()) {
        return makePuzzles(options.make, [&sources](const Grid& puzzle, const PuzzleRating&) {
                   sources.push_back(BookSource{gridDigits(puzzle), "made"});
                   return true;
               }) == 0;
    }
    bool good = true;
    const char* name = nullptr;
    PuzzleSink sink;
    sink.takePuzzle = [&sources, &name](const std::string& digits, long lineNumber) {
        const std::string line = lineNumber == 0 ? std::string() : ":" + std::to_string(lineNumber);
        sources.push_back(BookSource{digits, name + line});
    };
    sink.takeError = [&good](const std::string& message) {
        writeText(stderr, message);
        good = false;
    };
    const bool opened = readPuzzleInputs(options.files, true, sink, [&name](const char* input) { name = input; });
    return opened && good;
}

}  // namespace

int bookCommand(int argc, char** argv)
{
    BookOptions options;
    const int read = readBookOptions(argc, argv, options);
    if (read != kRunCommand)
        return read;
    BookLayout layout;
    layout.perPage = kPerPageValues[options.perPage];
    layout.paper = options.paper == 0 ? Paper::kA4 : Paper::kLetter;
    layout.solutions = !options.noSolutions;
    layout.title = kDefaultTitle;
    if (options.title != nullptr) {
        // The page is UTF-8, and so is every argument inside the program.
        if (!isUtf8(options.title)) {
            printText(stderr, "numpl-cli: --title: the text is not readable\n");
            return kExitUsage;
        }
        layout.title = options.title;
    }
    // Opened first: an output that cannot be written is told before the work, and the
    // temporary file is there while the puzzles are made, for a signal to take away.
    OutputFile output;
    if (!openOutput(options.output, output))
        return kExitUsage;
    std::vector<BookSource> sources;
    std::vector<BookPuzzle> puzzles;
    // Every refusal is told, those of lines that are no puzzle and those of puzzles alike.
    const bool gathered = gatherPuzzles(options, sources);
    const bool solved = solvePuzzles(sources, options.explain, puzzles);
    if (gathered && solved && puzzles.empty())
        printText(stderr, "numpl-cli: book: no puzzles to print\n");
    if (!gathered || !solved || puzzles.empty()) {
        discardOutput(output);
        return kExitUsage;
    }
    return finishOutput(output, bookHtml(puzzles, layout)) ? 0 : kExitUsage;
}
