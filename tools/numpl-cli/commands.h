// numpl-cli's commands in one table: main runs the one that argv[1] names, and the whole
// usage is made of the rows' own usages, in the table's order.
#pragma once

// The whole program on its arguments in UTF-8: the exit status. Each command ends the
// writing of standard output (finishStandardOutput) before it returns.
int runNumplCli(int argc, char** argv);

// A command's usage in one language: its synopsis, the lines that follow "usage: " (the
// later ones set for that width), and what it does, each line of it ending in '\n'.
struct CommandHelp {
    const char* synopsis;
    const char* text;
};

// A command's usage in both of the tool's languages, defined in the command's own file.
// The words that name what rate and generate print (LEVEL, SWEEP, NUMS, ANSCOUNT) and the
// game's ReduceNumber setting stay as they are in both languages, as the output and the
// game's settings file spell them.
struct CommandUsage {
    CommandHelp english;
    CommandHelp japanese;
};

// One command: its name as argv[1] gives it, what runs it (given the whole command line,
// argv[1] its name; the exit status) and its usage.
struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const CommandUsage& usage;
};

int rateCommand(int argc, char** argv);
int generateCommand(int argc, char** argv);
int canonCommand(int argc, char** argv);
int bookCommand(int argc, char** argv);
int explainCommand(int argc, char** argv);
extern const CommandUsage kRateUsage;
extern const CommandUsage kGenerateUsage;
extern const CommandUsage kCanonUsage;
extern const CommandUsage kBookUsage;
extern const CommandUsage kExplainUsage;

inline constexpr Command kCommands[] = {
    {"rate", rateCommand, kRateUsage},
    {"generate", generateCommand, kGenerateUsage},
    {"canon", canonCommand, kCanonUsage},
    {"book", bookCommand, kBookUsage},
    {"explain", explainCommand, kExplainUsage},
};

// The row of the command named so; nullptr for none.
const Command* commandNamed(const char* name);
