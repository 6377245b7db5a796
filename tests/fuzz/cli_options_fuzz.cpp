// The option parsing of every numpl-cli command on arguments of arbitrary bytes: the tool's
// own entry point, in a folder of this target's own that is emptied after each run. Every
// run ends with status 0 or 2, a refusal with a message "numpl-cli: ..." and nothing on
// standard output from a refusal of the options, --help before anything wrong with 0 and the
// command's usage. Arguments that would reach outside the folder ('/' or "..") or make
// puzzles for long (numbers past 30, book's --level, generate without --max-tries) are
// left out.
#include <dirent.h>
#include <sys/stat.h>

#include <cstring>

#include "cli_harness.h"

namespace {

void emptyFolder(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        if (unlink(path.c_str()) != 0) {
            emptyFolder(path);
            rmdir(path.c_str());
        }
    }
    closedir(dir);
}

bool tooLong(const std::string& argument)
{
    for (std::size_t at = 0; at < argument.size();) {
        const std::size_t digits = argument.find_first_of("0123456789", at);
        if (digits == std::string::npos)
            return false;
        const std::size_t end = argument.find_first_not_of("0123456789", digits);
        const std::string number = argument.substr(digits, end == std::string::npos ? std::string::npos : end - digits);
        if (number.size() > 2 || std::stoi(number) > 30)
            return true;
        at = end == std::string::npos ? argument.size() : end;
    }
    return false;
}

std::string folder;
std::string home;  // where libFuzzer's paths lead from

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startCliHarness();
    char path[] = "/tmp/numpl-fuzz-options-XXXXXX";
    char here[4096];
    if (mkdtemp(path) == nullptr || getcwd(here, sizeof here) == nullptr)
        std::abort();
    folder = path;
    home = here;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const char* const commands[] = {"rate", "generate", "canon", "book"};
    const std::string command = commands[bytes[0] & 3];
    std::vector<std::string> arguments{command};
    // The arguments, separated by NUL bytes.
    const std::string rest(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    for (std::size_t at = 0; at <= rest.size() && arguments.size() < 10;) {
        std::size_t end = rest.find('\0', at);
        if (end == std::string::npos)
            end = rest.size();
        arguments.push_back(rest.substr(at, end - at));
        at = end + 1;
    }
    for (const std::string& argument : arguments) {
        if (argument.find('/') != std::string::npos || argument.find("..") != std::string::npos ||
            tooLong(argument) || (command == "book" && argument.compare(0, 7, "--level") == 0))
            return 0;
    }
    if (command == "generate") {
        arguments.push_back("--max-tries");
        arguments.push_back("3");
    }
    if (chdir(folder.c_str()) != 0)
        std::abort();
    const CliRun run = runCli(arguments);
    emptyFolder(folder);
    if (chdir(home.c_str()) != 0)
        std::abort();
    FUZZ_CHECK(run.status == 0 || run.status == 2, "exit status %d", run.status);
    FUZZ_CHECK(run.status == 0 || run.err.compare(0, 11, "numpl-cli: ") == 0, "status 2 with '%s'", run.err.c_str());
    // --help as the first argument, or after flags alone: the command's usage and 0.
    if (arguments.size() > 1 && (arguments[1] == "--help" || arguments[1] == "-h")) {
        // In English or Japanese, as the environment has it.
        const std::string synopsis = "numpl-cli " + command + " ";
        const bool usage = run.out.compare(0, 7 + synopsis.size(), "usage: " + synopsis) == 0 ||
                           run.out.compare(0, 10 + synopsis.size(), "使い方 " + synopsis) == 0;
        FUZZ_CHECK(run.status == 0 && usage, "%s --help: %d '%s'", command.c_str(), run.status,
                   run.out.substr(0, 40).c_str());
    }
    if (run.err.find("unknown option") != std::string::npos || run.err.find("takes no operand") != std::string::npos)
        FUZZ_CHECK(run.out.empty(), "a refused command printed '%s'", run.out.substr(0, 40).c_str());
    return 0;
}
