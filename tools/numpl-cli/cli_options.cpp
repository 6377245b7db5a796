#include "tools/numpl-cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/usage_text.h"
#include "tools/numpl-cli/file_system.h"

// The row keeps the target's address and nothing else, so the option takes no value and can only
// turn the target on.
CliOption flagOption(const char* name, bool& target)
{
    CliOption option;
    option.name = name;
    option.flag = &target;
    return option;
}

// Both bounds are inclusive: with lo 1 and hi 10, the values 1 and 10 pass while 0 and 11 are
// refused.
CliOption numberOption(const char* name, long long& target, long long lo, long long hi)
{
    CliOption option;
    option.name = name;
    option.number = &target;
    option.lo = lo;
    option.hi = hi;
    return option;
}

// The target receives the position of the chosen name, counted from 0, not the name itself. The
// list has to end with nullptr, as readChoice has no other way to find its end.
CliOption choiceOption(const char* name, long long& target, const char* const* choices)
{
    CliOption option;
    option.name = name;
    option.number = &target;
    option.choices = choices;
    option.needs = "a value";
    return option;
}

// The target is pointed at the argument's own characters in argv and no copy is made. The needs
// text completes the message for a missing value, as "a folder" does in "--files needs a folder".
CliOption textOption(const char* name, const char*& target, const char* needs)
{
    CliOption option;
    option.name = name;
    option.text = &target;
    option.needs = needs;
    return option;
}

// Accepts a whole decimal number from lo to hi and writes value only on success, so a default
// survives a bad argument. Leading spaces and a plus sign pass, as strtoll skips them, while "12x"
// fails because the x is left over.
bool parseNumber(const char* text, long long lo, long long hi, long long& value)
{
    // For an empty text strtoll gives 0 and leaves end at the terminator, which the checks below
    // would take for a valid 0 wherever the range includes it.
    if (*text == '\0')
        return false;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise refuse
    // a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // The range alone can't catch overflow: 99999999999999999999 comes back as LLONG_MAX, which is
    // inside the range when hi is LLONG_MAX. Only errno tells the two apart.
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
            const Command* row = commandNamed(command);
            writeText(stdout, row != nullptr ? commandUsage(*row) : usageText());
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
