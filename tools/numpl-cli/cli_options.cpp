#include "tools/numpl-cli/cli_options.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/file_system.h"

namespace {

// Each command's usage and what it does; kUsage holds them all.
struct CommandHelp {
    const char* name;
    const char* usage;
    const char* text;
};

const CommandHelp kCommands[] = {
    {"rate", "numpl-cli rate [--csv] [FILE...]\n",
     "rate      reads puzzles from each FILE in turn, or standard input ('-' or no FILE), one\n"
     "          a line: 81 characters, '1' to '9' a digit, '0' or '.' an empty cell; blank\n"
     "          lines and lines starting with '#' are skipped, characters after the 81st are\n"
     "          ignored. Input without such a line is read as a puzzle file of the game, as\n"
     "          Load reads it (nine digit rows, memo rows, other lines skipped). A UTF-8 byte\n"
     "          order mark is skipped; UTF-16 is refused.\n"
     "          Prints for each: LEVEL SWEEP NUMS ANSCOUNT SOLUTION81, what the game's start\n"
     "          computes: LEVEL the Level, 1 to 10; SWEEP the logic sweep that solved it (or\n"
     "          the last one made); NUMS the givens; ANSCOUNT the solutions, 0, 1 or 2 for\n"
     "          two or more; SOLUTION81 the solution (of several the first found). With more\n"
     "          than one FILE the file's path ends the line.\n"
     "--csv     prints a header line, then comma-separated fields:\n"
     "          puzzle,level,sweep,givens,solutions,solution and, with more than one FILE,\n"
     "          file.\n"},
    {"generate",
     "numpl-cli generate [--count N] [--reduce R] [--seed S] [--debug]\n"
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
    {"canon", "numpl-cli canon [--unique] [FILE...]\n",
     "canon     reads puzzles as rate does and prints for each its canonical form: of all the\n"
     "          puzzles equivalent to it by transposing, moving bands, stacks, rows inside a\n"
     "          band and columns inside a stack, and renaming the digits, the smallest as 81\n"
     "          characters, '0' an empty cell. Equivalent puzzles give the same line, others\n"
     "          different ones. A game in progress gives the form of its givens.\n"
     "          --unique prints instead each input line whose form has not come before, in\n"
     "          input order, and tells on standard error how many were duplicates.\n"},
    {"book",
     "numpl-cli book [--per-page 1|2|4|6] [--paper a4|letter] [--no-solutions]\n"
     "                      [--title TEXT] [--output FILE] [FILE...]\n"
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
     "          standard output. A puzzle without exactly one solution is refused.\n"},
};

const char kExitStatus[] =
    "Exit status: 0 on success; 2 on bad usage, when a FILE cannot be opened or read, when\n"
    "any input line is no puzzle (book then writes nothing), when the output cannot be\n"
    "written, and when generate's --max-tries runs out (after printing the puzzles found).\n";

std::string allUsage()
{
    std::string usage = "usage: ";
    for (const CommandHelp& command : kCommands)
        usage += std::string(&command == kCommands ? "" : "       ") + command.usage;
    usage += "       numpl-cli COMMAND --help\n\n";
    for (const CommandHelp& command : kCommands)
        usage += command.text;
    return usage + "\n" + kExitStatus;
}

}  // namespace

const std::string& usageText()
{
    static const std::string usage = allUsage();
    return usage;
}

std::string commandUsage(const char* command)
{
    for (const CommandHelp& help : kCommands)
        if (std::strcmp(help.name, command) == 0)
            return std::string("usage: ") + help.usage + "\n" + help.text + "\n" + kExitStatus;
    return usageText();
}

CliOption flagOption(const char* name, bool& target)
{
    CliOption option;
    option.name = name;
    option.flag = &target;
    return option;
}

CliOption numberOption(const char* name, long long& target, long long lo, long long hi)
{
    CliOption option;
    option.name = name;
    option.number = &target;
    option.lo = lo;
    option.hi = hi;
    return option;
}

CliOption choiceOption(const char* name, long long& target, const char* const* choices)
{
    CliOption option;
    option.name = name;
    option.number = &target;
    option.choices = choices;
    option.needs = "a value";
    return option;
}

CliOption textOption(const char* name, const char*& target, const char* needs)
{
    CliOption option;
    option.name = name;
    option.text = &target;
    option.needs = needs;
    return option;
}

bool parseNumber(const char* text, long long lo, long long hi, long long& value)
{
    if (*text == '\0')
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

namespace {

bool sameLetters(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

bool readChoice(const CliOption& option, const char* value)
{
    std::string allowed;
    for (long long k = 0; option.choices[k] != nullptr; ++k) {
        if (sameLetters(value, option.choices[k])) {
            *option.number = k;
            return true;
        }
        allowed += (k == 0 ? "" : ", ") + std::string(option.choices[k]);
    }
    printText(stderr, "numpl-cli: %s: bad value '%s' (allowed %s)\n", option.name, value, allowed.c_str());
    return false;
}

// The value of an option that takes one.
bool readValue(const CliOption& option, const char* value)
{
    if (option.text != nullptr) {
        *option.text = value;
        return true;
    }
    if (option.choices != nullptr)
        return readChoice(option, value);
    if (!parseNumber(value, option.lo, option.hi, *option.number)) {
        printText(stderr, "numpl-cli: %s: bad number '%s' (allowed %lld to %lld)\n", option.name, value,
                  option.lo, option.hi);
        return false;
    }
    return true;
}

const CliOption* findOption(const std::vector<CliOption>& table, const std::string& name)
{
    for (const CliOption& option : table)
        if (name == option.name)
            return &option;
    return nullptr;
}

int refused(const char* command)
{
    printText(stderr, "numpl-cli: try 'numpl-cli %s --help'\n", command);
    return kExitUsage;
}

}  // namespace

int readOptions(const char* command, int argc, char** argv, const std::vector<CliOption>& table,
                std::vector<std::string>* operands)
{
    bool optionsEnd = false;
    for (int i = 2; i < argc; ++i) {
        const char* argument = argv[i];
        const bool operand = optionsEnd || argument[0] != '-' || argument[1] == '\0';
        if (operand) {
            if (operands == nullptr) {
                printText(stderr, "numpl-cli: %s takes no operand, but got '%s'\n", command, argument);
                return refused(command);
            }
            if (!addFileOperand(argument, *operands))
                return kExitUsage;
            continue;
        }
        if (std::strcmp(argument, "--") == 0) {
            optionsEnd = true;
            continue;
        }
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            writeText(stdout, commandUsage(command));
            return 0;
        }
        // --name=value as --name value.
        const char* equals = std::strchr(argument, '=');
        const std::string name = equals != nullptr ? std::string(argument, equals) : std::string(argument);
        const CliOption* option = findOption(table, name);
        if (option == nullptr) {
            printText(stderr, "numpl-cli: %s: unknown option %s\n", command, name.c_str());
            return refused(command);
        }
        if (option->flag != nullptr) {
            if (equals != nullptr) {
                printText(stderr, "numpl-cli: %s takes no value\n", option->name);
                return refused(command);
            }
            *option->flag = true;
            continue;
        }
        if (equals == nullptr && i + 1 >= argc) {
            printText(stderr, "numpl-cli: %s needs %s\n", option->name, option->needs);
            return refused(command);
        }
        if (!readValue(*option, equals != nullptr ? equals + 1 : argv[++i]))
            return kExitUsage;
    }
    return kRunCommand;
}
