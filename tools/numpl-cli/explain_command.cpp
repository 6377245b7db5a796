// numpl-cli explain: why each puzzle read has its Level, told from the rating's own run.
#include <cstdio>
#include <string>
#include <vector>

#include "model/grid.h"
#include "solver/rating_trace.h"
#include "solver/solver.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/explain_text.h"
#include "tools/numpl-cli/puzzle_input.h"
#include "tools/numpl-cli/usage_text.h"

int explainCommand(int argc, char** argv)
{
    ExplainStyle style;
    bool csv = false;
    std::vector<std::string> names;
    const std::vector<CliOption> table = {flagOption("--full", style.full), flagOption("--csv", csv)};
    const int read = readOptions("explain", argc, argv, table, &names);
    if (read != kRunCommand)
        return read;
    style.japanese = userReadsJapanese();
    const bool named = names.size() > 1;
    if (csv)
        writeText(stdout, named ? "puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits,file\n"
                                : "puzzle,step,level,sweep,givens,depth,cell,digit,unit,digits\n");
    const char* file = nullptr;
    bool bad = false;
    bool first = true;
    int writeError = 0;
    PuzzleSink sink;
    sink.takePuzzle = [&](const std::string& digits, long) {
        if (writeError != 0)
            return;
        Grid grid(digits.c_str());
        Solver rater(grid);
        RatingTrace trace;
        const bool solved = rater.rate(trace);
        std::string text;
        if (csv) {
            text = explanationCsv(digits, rater.rating, trace, named && file != nullptr ? file : "");
        } else {
            text = (first ? "" : "\n") + explanationText(digits, rater.rating, solved, trace, style);
            if (named && file != nullptr)
                text.insert(0, std::string(first ? "" : "\n") + "# " + file + (first ? "\n" : ""));
        }
        first = false;
        writeText(stdout, text);
        writeError = flushStandardOutput();
    };
    sink.takeError = [&bad](const std::string& message) {
        bad = true;
        writeText(stderr, message);
    };
    const bool opened = readPuzzleInputs(names, false, sink, [&file](const char* name) { file = name; });
    const bool written = finishStandardOutput(writeError);
    return bad || !opened || !written ? kExitUsage : 0;
}
