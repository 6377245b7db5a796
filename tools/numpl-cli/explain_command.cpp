// numpl-cli explain: why each puzzle read has its Level, told from the rating's own run.
#include <cstdio>
#include <string>
#include <vector>

#include "model/digits.h"
#include "solver/rating_trace.h"
#include "solver/solver.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/explain_text.h"
#include "tools/numpl-cli/puzzle_input.h"
#include "tools/numpl-cli/usage_text.h"

// Rates and explains the puzzles one at a time as the reader hands them over. The callbacks below
// share this function's locals by reference, so those must outlive readPuzzleInputs, and the exit
// status is put together from them at the end.
int explainCommand(int argc, char** argv)
{
    ExplainStyle style;
    bool csv = false;
    std::vector<std::string> names;
    const std::vector<CliOption> table = {flagOption("--full", style.full), flagOption("--csv", csv)};
    const int read = readOptions("explain", argc, argv, table, &names);
    // Anything but kRunCommand is already an exit status: 0 after --help, kExitUsage after a
    // refusal whose message has been printed.
    if (read != kRunCommand)
        return read;
    style.japanese = userReadsJapanese();
    // This counts the operands after wildcards are expanded, so one pattern matching two files is
    // enough to name them. The header and the rows both go by it, which keeps their columns equal
    // in number.
    const bool named = names.size() > 1;
    if (csv)
        writeText(stdout, named ? "puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits,file\n"
                                : "puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits\n");
    const char* file = nullptr;
    bool bad = false;
    bool first = true;
    int writeError = 0;
    PuzzleSink sink;
    // Once a write has failed, the remaining puzzles are passed over without being rated, and the
    // first errno is kept for finishStandardOutput.
    sink.takePuzzle = [&](const std::string& digits, long) {
        if (writeError != 0)
            return;
        Solver rater{Digits(digits)};
        RatingTrace trace;
        // The rating and the trace come from this same run, so both are read only after it.
        const bool solved = rater.rate(trace);
        std::string text;
        if (csv) {
            text = explanationCsv(digits, rater.rating, trace, named && file != nullptr ? file : "");
        } else {
            // A blank line parts the puzzles. With names, the line break put before a later text
            // ends up closing its name line: "\n" + text becomes "\n# file\n" + text. The first
            // text has no such break, so its name line brings its own.
            text = (first ? "" : "\n") + explanationText(digits, rater.rating, solved, trace, style);
            if (named && file != nullptr)
                text.insert(0, std::string(first ? "" : "\n") + "# " + file + (first ? "\n" : ""));
        }
        first = false;
        writeText(stdout, text);
        // Flushing after each puzzle shows its result at once and finds a failed write before more
        // puzzles are rated.
        writeError = flushStandardOutput();
    };
    // An error message does not undo what was explained so far; it only makes the exit status
    // kExitUsage.
    sink.takeError = [&bad](const std::string& message) {
        bad = true;
        writeText(stderr, message);
    };
    const bool opened = readPuzzleInputs(names, false, sink, [&file](const char* name) { file = name; });
    // This stands apart from the test below so that the output is finished, and a write error
    // told, even when an input could not be opened.
    const bool written = finishStandardOutput(writeError);
    return bad || !opened || !written ? kExitUsage : 0;
}

// What --help prints of this command, in English and in Japanese; the whole usage holds it too.
const CommandUsage kExplainUsage = {
    {"numpl-cli explain [--full] [--csv] [FILE...]\n",
     "explain   reads puzzles as rate does and tells for each why it has its Level, from the\n"
     "          rating's own run: the Level, SWEEP and the givens, the reason in a sentence,\n"
     "          then each logic sweep's placements (cells r1c1 to r9c9) with the technique\n"
     "          that made them and the naked subset or box-line removals that led to them;\n"
     "          where the logic stalls, each guess on the path to the solution (cell, its\n"
     "          digits, the one tried, the depth) and the guesses that failed and why,\n"
     "          summed by depth when there are more than 12. Sweeps count from 0 as SWEEP\n"
     "          does.\n"
     "--full    lists every guess of the search, however many.\n"
     "--csv     prints a header line, then one row a step:\n"
     "          puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits and, with more\n"
     "          than one FILE, file.\n"},
    {"numpl-cli explain [--full] [--csv] [FILE...]\n",
     "explain   rate と同じく問題を読み、それぞれがなぜそのレベルなのかを評価そのものの\n"
     "          道筋で示す：レベル、SWEEP、ヒントの数、理由の一文。続いて理詰めの\n"
     "          スイープごとに置いた数字（升は r1c1 から r9c9）と、それを置いた手筋、\n"
     "          そこに至ったネイキッドサブセットやボックス・ラインの除去。理詰めが\n"
     "          止まる問題では、解に至る仮定（升、その候補、試した数字、深さ）と、\n"
     "          失敗した仮定とその理由（12 を超えれば深さごとの数）。スイープは SWEEP\n"
     "          と同じく 0 から数える。\n"
     "--full    探索のすべての仮定を出す。\n"
     "--csv     見出しの行に続けて、1 手 1 行で\n"
     "          puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits を出す\n"
     "          （FILE が 2 つ以上なら file も）。\n"},
};
