// The options of numpl-cli's commands: each command reads its own through one table, so
// that every option is told and checked the same way.
#pragma once

#include <string>
#include <vector>

constexpr int kExitUsage = 2;
extern const char kUsage[];

// One option of a table. Exactly one of flag, number and text is set.
struct CliOption {
    const char* name;
    bool* flag = nullptr;        // set by the option alone
    long long* number = nullptr; // a number from lo to hi, or the index of one of choices
    long long lo = 0;
    long long hi = 0;
    const char* const* choices = nullptr;  // the values allowed, ended by nullptr
    const char** text = nullptr;           // any text, which follows the option
    const char* needs = "a number";        // what the option's message says it needs
};

CliOption flagOption(const char* name, bool& target);
CliOption numberOption(const char* name, long long& target, long long lo, long long hi);
CliOption choiceOption(const char* name, long long& target, const char* const* choices);
CliOption textOption(const char* name, const char*& target, const char* needs);

// Reads argv[first] on by the table. Arguments that are no option (and "-") are FILE
// operands, their wildcards expanded on Windows (addFileOperand), or, when operands is
// nullptr, unknown options. False when an argument is no option of the table, its value
// is missing or wrong, or a pattern matches no file; the message is then told.
bool readOptions(int argc, char** argv, int first, const std::vector<CliOption>& table,
                 std::vector<std::string>* operands);

bool parseNumber(const char* text, long long lo, long long hi, long long& value);
