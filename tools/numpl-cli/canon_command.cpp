// numpl-cli canon: the canonical form of each puzzle read, so that equivalent puzzles give
// the same line; with --unique, the lines of the puzzles whose form has not come before.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/canonical_form.h"
#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/puzzle_input.h"

namespace {

// A canonical form at four bits a cell, so that the forms of a large run stay small.
struct PackedForm {
    std::uint64_t words[6];

    explicit PackedForm(const CanonicalForm& form) : words{}
    {
        for (int i = 0; i < 81; ++i)
            words[i / 16] |= static_cast<std::uint64_t>(form.text[i] - '0') << (i % 16 * 4);
    }
    bool operator==(const PackedForm& other) const
    {
        for (int k = 0; k < 6; ++k)
            if (words[k] != other.words[k])
                return false;
        return true;
    }
};

struct PackedFormHash {
    std::size_t operator()(const PackedForm& form) const
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t w : form.words)
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

// A line of a file with CR LF line ends, as this system's line end will end it.
std::string withoutLineEnd(const std::string& line)
{
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

int canonCommand(int argc, char** argv)
{
    bool unique = false;
    std::vector<std::string> names;
    const std::vector<CliOption> table = {flagOption("--unique", unique)};
    const int read = readOptions("canon", argc, argv, table, &names);
    if (read != kRunCommand)
        return read;
    Canonicalizer canonicalizer;
    std::unordered_set<PackedForm, PackedFormHash> seen;
    long long puzzles = 0;
    long long duplicates = 0;
    bool bad = false;
    int writeError = 0;  // of a flush before a message
    PuzzleSink sink;
    sink.takePuzzleLine = [&](const std::string& digits, const std::string& line) {
        const CanonicalForm form = canonicalizer.canonicalForm(Digits(digits));
        ++puzzles;
        if (!unique)
            writeText(stdout, std::string(form.text, 81) + "\n");
        else if (seen.insert(PackedForm(form)).second)
            writeInputText(stdout, withoutLineEnd(line) + "\n");
        else
            ++duplicates;
    };
    sink.takeError = [&bad, &writeError](const std::string& message) {
        bad = true;
        if (writeError == 0)
            writeError = flushStandardOutput();
        writeText(stderr, message);
    };
    const bool opened = readPuzzleInputs(names, true, sink, [](const char*) {});
    const bool written = finishStandardOutput(writeError);
    if (unique && written)
        printText(stderr, "numpl-cli: canon --unique: %lld of %lld puzzles were duplicates\n", duplicates, puzzles);
    return bad || !opened || !written ? kExitUsage : 0;
}

// What --help prints of this command, in English and in Japanese; the whole usage holds it too.
const CommandUsage kCanonUsage = {
    {"numpl-cli canon [--unique] [FILE...]\n",
     "canon     reads puzzles as rate does and prints for each its canonical form: of all the\n"
     "          puzzles equivalent to it by transposing, moving bands, stacks, rows inside a\n"
     "          band and columns inside a stack, and renaming the digits, the smallest as 81\n"
     "          characters, '0' an empty cell. Equivalent puzzles give the same line, others\n"
     "          different ones. A game in progress gives the form of its givens.\n"
     "          --unique prints instead each input line whose form has not come before, in\n"
     "          input order, and tells on standard error how many were duplicates.\n"},
    {"numpl-cli canon [--unique] [FILE...]\n",
     "canon     rate と同じく問題を読み、それぞれの標準形を出す：転置、バンドと\n"
     "          スタックの入れ替え、バンドの中の行とスタックの中の列の入れ替え、\n"
     "          数字の付け替えで移り合うすべての問題のうち、81 文字として最小のもの\n"
     "          （'0' が空きマス）。同じ形に移り合う問題は同じ行に、そうでない問題は\n"
     "          違う行になる。途中のゲームはヒントの標準形。\n"
     "          --unique は代わりに、標準形がそれまでに出ていない入力行を入力順に\n"
     "          出し、重複がいくつあったかを標準エラーに出す。\n"},
};
