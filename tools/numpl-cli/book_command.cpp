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
        puzzle.solution = start.counted.solution.text();
        puzzles.push_back(puzzle);
    }
    return good;
}

// The puzzles the options name: read from the files, or made as generate makes them.
bool gatherPuzzles(const BookOptions& options, std::vector<BookSource>& sources)
{
    if (options.files.empty()) {
        return makePuzzles(options.make, [&sources](const Grid& puzzle, const PuzzleRating&) {
                   sources.push_back(BookSource{puzzle.digits().text(), "made"});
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

// What --help prints of this command, in English and in Japanese; the whole usage holds it too.
const CommandUsage kBookUsage = {
    {"numpl-cli book [--per-page 1|2|4|6] [--paper a4|letter] [--no-solutions]\n"
     "                      [--explain] [--title TEXT] [--output FILE] [FILE...]\n"
     "       numpl-cli book [options] --level L [--count N] [--seed S]\n",
     "book      writes a puzzle book to print from a browser: one HTML file (UTF-8, no\n"
     "          script, nothing fetched) of the puzzles of the FILEs (read as rate reads\n"
     "          them; of a puzzle file its givens), or of standard input, in that order;\n"
     "          or, with --level, --count or --seed, of the puzzles that generate prints\n"
     "          with the same options. Each page has the title (default\n"
     "          \"ZUX Number Place\" in Japanese) and --per-page puzzles (default 4), each\n"
     "          with its number and Level; then the solutions follow, 12 a page, unless\n"
     "          --no-solutions. --paper: a4 (default) or letter. --output FILE writes\n"
     "          the book there, replacing FILE (or the file a link there leads to, keeping\n"
     "          its mode) only once the book is whole; without it the book goes to\n"
     "          standard output. A puzzle without exactly one solution is refused.\n"
     "          --explain puts under each solution the Level's reason in a line (in\n"
     "          Japanese, as the book is): solved by logic in sweep N, or guesses N deep.\n"},
    {"numpl-cli book [--per-page 1|2|4|6] [--paper a4|letter] [--no-solutions]\n"
     "                      [--explain] [--title TEXT] [--output FILE] [FILE...]\n"
     "       numpl-cli book [options] --level L [--count N] [--seed S]\n",
     "book      ブラウザから印刷する問題集を書く：FILE の問題（rate と同じく読み、\n"
     "          問題ファイルならそのヒント）か標準入力の問題を、その順に並べた HTML\n"
     "          ファイル 1 つ（UTF-8、スクリプトなし、外から何も読まない）。--level、\n"
     "          --count、--seed があれば、generate が同じオプションで出す問題を使う。\n"
     "          各ページにタイトル（既定「ZUXナンバープレイス」）と --per-page 問\n"
     "          （既定 4）、それぞれに番号とレベル。続いて解答を 1 ページ 12 問ずつ\n"
     "          （--no-solutions なら出さない）。--paper は a4（既定）か letter。\n"
     "          --output FILE は本を FILE に書き、本ができあがってから FILE（リンク\n"
     "          ならその先、モードはそのまま）を置き換える。なければ標準出力に出す。\n"
     "          解がちょうど 1 つでない問題は受け付けない。\n"
     "          --explain は解答それぞれの下にレベルの理由を 1 行で添える（理詰めで\n"
     "          スイープ N に解けた、または仮定が深さ N まで必要）。\n"},
};
