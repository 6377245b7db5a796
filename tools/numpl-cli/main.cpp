// numpl-cli: rates puzzles, makes new ones, finds equivalent ones and puts puzzles in a
// book to print, with the game's engine.
#include <cstdio>
#include <cstring>

#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"
#include "tools/numpl-cli/console_output.h"

int main(int argc, char** argv)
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
