// numpl-cli: rates puzzles, makes new ones with the game's engine and puts them in a book
// to print.
#include <cstdio>
#include <cstring>

#include "tools/numpl-cli/cli_options.h"
#include "tools/numpl-cli/commands.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "-h") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (std::strcmp(command, "rate") == 0)
        return rateCommand(argc, argv);
    if (std::strcmp(command, "generate") == 0)
        return generateCommand(argc, argv);
    if (std::strcmp(command, "book") == 0)
        return bookCommand(argc, argv);
    std::fprintf(stderr, "numpl-cli: unknown command %s\n%s", command, kUsage);
    return kExitUsage;
}
