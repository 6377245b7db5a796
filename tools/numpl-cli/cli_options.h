// The options of numpl-cli's commands: each command gives its own as a table of records,
// read with CLI11, so that every option is told and checked the same way, as command-line
// tools do: "--" ends the options, "--name=value" is "--name value", "--help" (or "-h")
// prints the command's own usage and ends with status 0.
#pragma once

#include <string>
#include <vector>

constexpr int kExitUsage = 2;
// What readOptions gives when the command is to run.
constexpr int kRunCommand = -1;

// One option of a table. Exactly one of flag, number and text is set.
struct CliOption {
    const char* name;
    bool* flag = nullptr;        // set by the option alone
    long long* number = nullptr; // a number from lo to hi, or the index of one of choices
    long long lo = 0;
    long long hi = 0;
    const char* const* choices = nullptr;  // the values allowed, ended by nullptr, in any case
    const char** text = nullptr;           // any text, which follows the option
    const char* needs = "a number";        // what the option's message says it needs
};

CliOption flagOption(const char* name, bool& target);
CliOption numberOption(const char* name, long long& target, long long lo, long long hi);
CliOption choiceOption(const char* name, long long& target, const char* const* choices);
CliOption textOption(const char* name, const char*& target, const char* needs);

// Reads argv[2] on, the options of `command`, by the table. Arguments that are no option
// ("-" and every one after "--" included) are FILE operands, their wildcards expanded on
// Windows (addFileOperand); with operands nullptr the command takes none, and one is
// refused. kRunCommand when the command is to run; else the status to end with: 0 after
// --help, kExitUsage when an argument is no option of the table, a value is missing or
// wrong, or a pattern matches no file, the message then told.
int readOptions(const char* command, int argc, char** argv, const std::vector<CliOption>& table,
                std::vector<std::string>* operands);

bool parseNumber(const char* text, long long lo, long long hi, long long& value);
