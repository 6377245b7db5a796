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
    // Filled by writePuzzleFile and read only when that succeeded.
    std::string path;
    // Without a folder nothing has to be written, so this counts as written and writePuzzleFile is
    // not called. The file comes before the line because the line ends with the path that the call
    // gives back.
    const bool written = folder == nullptr || writePuzzleFile(files, puzzle, rating.level, path);
    const char* separator = csv ? "," : " ";
    // The fields stand in the order of the CSV header that generateCommand prints, so the two must
    // change together. A puzzle of Level 5 with one solution and the path out/L05-01.csv gives its
    // digits followed by " 5 1 out/L05-01.csv", or by ",5,1,out/L05-01.csv" with --csv.
    std::string line = puzzle.digits().text() + separator + std::to_string(rating.level) + separator +
                       std::to_string(rating.ansCount);
    // The path is the one field whose text the user has a say in, so it alone goes through
    // csvField; the others are digits and numbers. When the file could not be written, the line is
    // still printed, without a path.
    if (folder != nullptr && written)
        line += separator + (csv ? csvField(path) : path);
    writeText(stdout, line + "\n");
    // Flushed for each puzzle, so that a reader on a pipe gets the line at once and a failed write
    // shows at this puzzle and not at the end of the run.
    writeError = flushStandardOutput();
    // A failed file gives false while writeError stays 0; the caller can tell the two failures
    // apart by that.
    return written && writeError == 0;
}

}  // namespace

// Reads the options, checks the folder, prints the header, then lets makePuzzles hand each puzzle
// to takePuzzle. Whatever can be refused is refused before the first byte goes to standard output.
int generateCommand(int argc, char** argv)
{
    // The option table is bound to these variables, so they are declared before it and must live
    // until readOptions returns. An option that is not given leaves the value set here, which is
    // why a null folder means that no files are wanted.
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
    // Any value other than kRunCommand is already the exit status, so it is returned as it is and
    // no puzzle is made.
    if (read != kRunCommand)
        return read;
    // Checked once before the work, since a search for a hard puzzle can take long and would be
    // lost if its file had nowhere to go.
    if (folder != nullptr && !isFolder(folder)) {
        printText(stderr, "numpl-cli: --files: %s is no folder\n", folder);
        return kExitUsage;
    }
    // Printed before any puzzle is made, so --count 0 still gives a CSV with its header. The
    // fourth column is there only with --files, as in the lines of takePuzzle.
    if (csv)
        writeText(stdout, folder != nullptr ? "puzzle,level,solutions,file\n" : "puzzle,level,solutions\n");
    // One object serves the whole run and is passed by reference to each takePuzzle call. Without
    // --files it holds an empty name and is never used, because takePuzzle tests `folder` first.
    PuzzleFolder files{folder != nullptr ? folder : ""};
    // Outlives the callback, which sets it at each puzzle; it stays 0 when no puzzle is handed
    // over.
    int writeError = 0;
    // The lambda captures by reference, which holds because the locals outlive the call to
    // makePuzzles. Its result tells makePuzzles whether the puzzle's file and line were both
    // written.
    const int status = makePuzzles(settings, [&](const Grid& puzzle, const PuzzleRating& rating) {
        return takePuzzle(folder, csv, puzzle, rating, files, writeError);
    });
    // A failure of standard output overrides the status of makePuzzles, since lines that did not
    // arrive make the run a failure even if all the puzzles were made. A puzzle file that failed
    // is not in writeError, so it can show in the exit code only through `status`.
    return finishStandardOutput(writeError) ? status : kExitUsage;
}

// What --help prints of this command, in English and in Japanese; the whole usage holds it too.
const CommandUsage kGenerateUsage = {
    {"numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
     "                          [--level L] [--max-tries T] [--files DIR] [--csv]\n"
     "                          [--symmetry S]\n",
     "generate  makes N puzzles (default 1) as the game's New command does and prints for each:\n"
     "          PUZZLE81 LEVEL ANSCOUNT. R is the game's ReduceNumber setting, how many cells\n"
     "          are emptied (default 45, give or take 2 at random, fewer where a second\n"
     "          solution would come); --debug lifts its limit of 44 as the game's debug mode\n"
     "          does. --seed S seeds the random source with S instead of the time.\n"
     "          --level L (1 to 10) keeps only the puzzles of Level L and makes N of\n"
     "          them. When 100 puzzles in a row hold none of Level L or above, R goes up\n"
     "          by one, past 44 as in debug mode, up to 66; standard error then tells\n"
     "          the R of the puzzles kept. Levels 9 and 10 come from a search instead,\n"
     "          which changes the hardest puzzles it has dug (R plays no part): givens\n"
     "          moved while one solution stays, digits renamed, lines moved.\n"
     "          --max-tries T stops after T puzzles made and rated, kept or not (default:\n"
     "          no limit).\n"
     "          --files DIR also writes each puzzle as a puzzle file of the game into the\n"
     "          folder DIR, named as the Save dialog proposes for its Level with the first\n"
     "          number that no file there has: L05-01.csv, L05-02.csv, ... L05-99.csv,\n"
     "          L05-100.csv and on. No file is replaced. The file's path ends the line.\n"
     "          --symmetry S lays the givens out symmetrically, S being rotate180 (a half\n"
     "          turn), rotate90 (a quarter turn), mirror (left to right), flip (top to\n"
     "          bottom) or diagonal (about the diagonal from top left to bottom right):\n"
     "          cells are emptied, and by the search moved, a symmetric set at a time.\n"
     "          none (the default) makes the puzzles made without it.\n"
     "          While it (or book) makes puzzles, a line on standard error, when that is a\n"
     "          terminal, tells how many are made, the time taken and about how long the\n"
     "          rest takes.\n"
     "--csv     prints a header line, then comma-separated fields: puzzle,level,solutions\n"
     "          and, with --files, file.\n"},
    {"numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
     "                          [--level L] [--max-tries T] [--files DIR] [--csv]\n"
     "                          [--symmetry S]\n",
     "generate  ゲームの「新規」と同じく問題を N 問（既定 1）作り、1 問ごとに\n"
     "          PUZZLE81 LEVEL ANSCOUNT を出す。R はゲームの ReduceNumber の設定で、\n"
     "          空けるマスの数（既定 45、乱数で前後 2。2 つ目の解ができるマスは\n"
     "          空けない）。--debug はゲームのデバッグモードと同じく上限 44 を外す。\n"
     "          --seed S は時刻の代わりに S で乱数を始める。\n"
     "          --level L（1 から 10）はレベル L の問題だけを残し、それを N 問作る。\n"
     "          100 問続けてレベル L 以上が出なければ R を 1 増やし（デバッグモードと\n"
     "          同じく 44 を超え、66 まで）、残した問題の R を標準エラーに出す。\n"
     "          レベル 9 と 10 は探索で作る：掘った中で最も難しい問題を、解が 1 つの\n"
     "          ままヒントを動かし、数字を付け替え、行を入れ替えて変える（R は\n"
     "          関わらない）。\n"
     "          --max-tries T は、残したかどうかによらず T 問作って評価したところで\n"
     "          止める（既定は上限なし）。\n"
     "          --files DIR は各問題をゲームの問題ファイルとしてフォルダ DIR にも\n"
     "          書く。名前は保存ダイアログがそのレベルに出すもので、まだないファイルの\n"
     "          最初の番号：L05-01.csv、L05-02.csv、... L05-99.csv、L05-100.csv と\n"
     "          続く。ファイルを置き換えることはない。行の終わりにそのパス。\n"
     "          --symmetry S はヒントを対称に置く。S は rotate180（半回転）、\n"
     "          rotate90（4 分の 1 回転）、mirror（左右）、flip（上下）、diagonal\n"
     "          （左上から右下への対角線）。マスは対称な組ごとに空け、探索でも組ごとに\n"
     "          動かす。none（既定）は対称なし。\n"
     "          問題を作る間（book でも）、標準エラーが端末なら、作った数、かかった\n"
     "          時間、残りのおよその時間を 1 行で示す。\n"
     "--csv     見出しの行に続けて、コンマ区切りで puzzle,level,solutions を出す\n"
     "          （--files があれば file も）。\n"},
};
