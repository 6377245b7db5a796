#include "tools/numpl-cli/cli_options.h"

#include <CLI/CLI.hpp>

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

long long choiceIndex(const CliOption& option, const std::string& value)
{
    for (long long k = 0; option.choices[k] != nullptr; ++k)
        if (sameLetters(value.c_str(), option.choices[k]))
            return k;
    return -1;
}

// What is wrong with an option's value, "" when nothing: the library puts the option's
// name before it.
std::string valueFault(const CliOption& option, const std::string& value)
{
    if (option.choices != nullptr) {
        if (choiceIndex(option, value) >= 0)
            return "";
        std::string allowed;
        for (long long k = 0; option.choices[k] != nullptr; ++k)
            allowed += (k == 0 ? "" : ", ") + std::string(option.choices[k]);
        return "bad value '" + value + "' (allowed " + allowed + ")";
    }
    long long number = 0;
    if (option.number != nullptr && !parseNumber(value.c_str(), option.lo, option.hi, number))
        return "bad number '" + value + "' (allowed " + std::to_string(option.lo) + " to " +
               std::to_string(option.hi) + ")";
    return "";
}

// Where `value` lies in the arguments, whole or after "--name=": the library hands over a
// copy, and a text option's target is to stay good for the whole run, as the arguments do.
const char* argumentText(int argc, char** argv, const std::string& value)
{
    for (int i = argc - 1; i > 1; --i) {
        const std::size_t size = std::strlen(argv[i]);
        if (size == value.size() && value == argv[i])
            return argv[i];
        if (size > value.size() && argv[i][size - value.size() - 1] == '=' &&
            value == argv[i] + (size - value.size()))
            return argv[i] + (size - value.size());
    }
    return nullptr;
}

// The value, once checked, into the option's target.
void takeValue(const CliOption& option, const std::string& value, int argc, char** argv)
{
    if (option.text != nullptr)
        *option.text = argumentText(argc, argv, value);
    else if (option.choices != nullptr)
        *option.number = choiceIndex(option, value);
    else
        parseNumber(value.c_str(), option.lo, option.hi, *option.number);
}

// The option of the table that the library's message is about: the library starts it
// with the option's name, with or without its dashes.
const CliOption* optionOfMessage(const std::vector<CliOption>& table, const std::string& message)
{
    for (const CliOption& option : table) {
        const std::string name = option.name;
        for (const std::string& start : {name, name.substr(2)})
            if (message.compare(0, start.size(), start) == 0 &&
                (message.size() == start.size() || message[start.size()] == ':' || message[start.size()] == ' '))
                return &option;
    }
    return nullptr;
}

int refused(const char* command)
{
    printText(stderr, "numpl-cli: try 'numpl-cli %s --help'\n", command);
    return kExitUsage;
}

// A refusal of the library as the tool tells it.
int toldRefusal(const char* command, const std::vector<CliOption>& table, const CLI::ParseError& error)
{
    const std::string message = error.what();
    const CliOption* option = optionOfMessage(table, message);
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        printText(stderr, "numpl-cli: %s\n", message.c_str());
        return kExitUsage;  // the value and what is allowed say enough
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && option != nullptr) {
        if (option->flag != nullptr)
            printText(stderr, "numpl-cli: %s takes no value\n", option->name);
        else
            printText(stderr, "numpl-cli: %s needs %s\n", option->name, option->needs);
        return refused(command);
    }
    printText(stderr, "numpl-cli: %s: %s\n", command, message.c_str());
    return refused(command);
}

}  // namespace

int readOptions(const char* command, int argc, char** argv, const std::vector<CliOption>& table,
                std::vector<std::string>* operands)
{
    // The command is an app of its own, named as the command: main has chosen it by
    // argv[1], which the library takes as the program's name. (As a subcommand of a
    // "numpl-cli" app, "++" would end it and a file named so be lost.)
    CLI::App app("", command);
    app.set_help_flag("-h,--help");
    app.allow_windows_style_options(false);  // "/x" is a path, on Windows too
    // Unknown options are kept (remaining()) rather than refused by the library, so that
    // the message names the command and the option as the tool's other refusals do.
    app.allow_extras();
    std::vector<std::string> arguments;
    app.add_option("FILE", arguments);
    for (const CliOption& option : table) {
        if (option.flag != nullptr) {
            app.add_flag(option.name, *option.flag)->disable_flag_override();
            continue;
        }
        app.add_option_function<std::string>(
                option.name, [&option, argc, argv](const std::string& value) { takeValue(option, value, argc, argv); })
            ->check([&option](const std::string& value) { return valueFault(option, value); })
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // The library throws its parse errors and --help; they end here, the one place it is
    // called, as the tool's message and exit status.
    try {
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::ParseError& error) {
        if (app.get_help_ptr()->count() > 0) {
            writeText(stdout, commandUsage(command));
            return 0;
        }
        return toldRefusal(command, table, error);
    }
    // What the library kept: the unknown options, and "--" itself, which it keeps for a
    // program that passes its arguments on.
    for (const std::string& extra : app.remaining()) {
        if (extra == "--")
            continue;
        const std::string name = extra.substr(0, extra.find('='));
        printText(stderr, "numpl-cli: %s: unknown option %s\n", command, name.c_str());
        return refused(command);
    }
    if (operands == nullptr && !arguments.empty()) {
        printText(stderr, "numpl-cli: %s takes no operand, but got '%s'\n", command, arguments.front().c_str());
        return refused(command);
    }
    for (const std::string& argument : arguments)
        if (!addFileOperand(argument, *operands))
            return kExitUsage;
    return kRunCommand;
}
