// numpl-cli: rates puzzles and explains their Level, makes new ones, finds equivalent ones
// and puts puzzles in a book to print, with the game's engine.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#include "tools/numpl-cli/usage_text.h"
#ifdef _WIN32
#include "tools/numpl-cli/text_encoding.h"
#endif

const Command* commandNamed(const char* name)
{
    for (const Command& command : kCommands)
        if (std::strcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}

int runNumplCli(int argc, char** argv)
{
    if (argc < 2) {
        writeText(stderr, usageText());
        return kExitUsage;
    }
    const char* name = argv[1];
    if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0) {
        writeText(stdout, usageText());
        return finishStandardOutput(0) ? 0 : kExitUsage;
    }
    if (const Command* command = commandNamed(name))
        return command->run(argc, argv);
    printText(stderr, "numpl-cli: unknown command %s\n%s", name, usageText().c_str());
    return kExitUsage;
}

#ifndef NUMPL_CLI_NO_MAIN
namespace {

// What the program does once the command has run: standard output closed, so that an
// error that only its close tells (a file system that writes late) is not lost either.
int closedStandardOutput(int status)
{
    // A standard output closed from the start (>&-) that nothing was written to is no fault.
    if (std::fclose(stdout) != 0 && errno != EBADF && status == 0) {
        printText(stderr, "numpl-cli: cannot write the output: %s\n", std::strerror(errno));
        return kExitUsage;
    }
    return status;
}

}  // namespace

#ifdef _WIN32
// Linked with -municode: the arguments come in UTF-16, so that no letter of a path or a
// title is lost to the ANSI code page; they become UTF-8 here, once.
int wmain(int argc, wchar_t** wideArgv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(utf8FromWide(wideArgv[i]));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    return closedStandardOutput(runNumplCli(argc, argv.data()));
}
#else
int main(int argc, char** argv)
{
    return closedStandardOutput(runNumplCli(argc, argv));
}
#endif
#endif
