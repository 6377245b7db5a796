// numpl-cli: rates puzzles, makes new ones, finds equivalent ones and puts puzzles in a
// book to print, with the game's engine.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"
#ifdef _WIN32
#include "tools/numpl-cli/text_encoding.h"
#endif

namespace {

// The command line with its arguments in UTF-8.
int runCommand(int argc, char** argv)
{
    if (argc < 2) {
        writeText(stderr, kUsage);
        return kExitUsage;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
        writeText(stdout, kUsage);
        return 0;
    }
    if (std::strcmp(command, "rate") == 0)
        return rateCommand(argc, argv);
    if (std::strcmp(command, "generate") == 0)
        return generateCommand(argc, argv);
    if (std::strcmp(command, "canon") == 0)
        return canonCommand(argc, argv);
    if (std::strcmp(command, "book") == 0)
        return bookCommand(argc, argv);
    printText(stderr, "numpl-cli: unknown command %s\n%s", command, kUsage);
    return kExitUsage;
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
    return runCommand(argc, argv.data());
}
#else
int main(int argc, char** argv)
{
    return runCommand(argc, argv);
}
#endif
