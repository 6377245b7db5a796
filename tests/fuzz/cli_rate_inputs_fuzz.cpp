// numpl-cli rate on standard input, on several files and with --csv: the tool's own entry
// point. The input's first byte chooses standard input or files and --csv; the rest is cut
// into up to three files at each byte 0x01. Each line of puzzles gets its rating line in
// input order, ending with its file's path when there are several (a CSV field, quoted as
// it must be, with --csv, after the header), a file without a puzzle line one line or
// none, and a bad line a message.
#include <sstream>

#include "cli_harness.h"

namespace {

bool isPuzzleLine(const std::string& line)
{
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#' || line.size() < 81)
        return false;
    return line.substr(0, 81).find_first_not_of("0123456789.") == std::string::npos;
}

// The puzzle lines of a file, as rate reads them (after a UTF-8 byte order mark); none in
// UTF-16, which it refuses.
int puzzleLines(const std::string& text)
{
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0 ||
        (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0')))
        return 0;
    std::istringstream in(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += isPuzzleLine(line);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startCliHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool csv = (bytes[0] & 1) != 0;
    const bool standardInput = (bytes[0] & 2) != 0;
    std::vector<std::string> texts;
    const std::string rest(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    for (std::size_t at = 0; at <= rest.size() && texts.size() < (standardInput ? 1u : 3u);) {
        std::size_t end = rest.find('\x01', at);
        if (end == std::string::npos)
            end = rest.size();
        texts.push_back(rest.substr(at, end - at));
        at = end + 1;
    }
    int total = 0;
    for (const std::string& text : texts)
        total += puzzleLines(text);
    if (total > kMaxPuzzleLines)
        return 0;
    std::vector<std::string> arguments{"rate"};
    if (csv)
        arguments.push_back("--csv");
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < texts.size(); ++k)
        paths.push_back(inputFile(("rate," + std::to_string(k) + "\"").c_str(), texts[k]));
    if (standardInput) {
        const int fd = open(paths[0].c_str(), O_RDONLY);
        FUZZ_CHECK(fd >= 0 && dup2(fd, STDIN_FILENO) >= 0, "cannot open %s", paths[0].c_str());
        close(fd);
    } else {
        arguments.insert(arguments.end(), paths.begin(), paths.end());
    }
    const CliRun run = runCli(arguments);
    if (standardInput) {
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, STDIN_FILENO);
        close(null);
    }
    FUZZ_CHECK(run.status == 0 || run.status == 2, "exit status %d", run.status);
    std::istringstream out(run.out);
    std::string line;
    const bool named = !standardInput && texts.size() > 1;
    if (csv) {
        FUZZ_CHECK(std::getline(out, line) &&
                       line == std::string("puzzle,level,sweep,givens,solutions,solution") + (named ? ",file" : ""),
                   "header '%s'", line.c_str());
    }
    // Each file's lines in turn: its puzzle lines, or none or one for a file without any.
    std::size_t file = 0;
    std::vector<int> seen(texts.size(), 0);
    while (std::getline(out, line)) {
        const int fields = csv ? 6 : 5;  // the path apart
        if (named) {
            // The path quoted in CSV (it holds a comma and a quote), as it is otherwise.
            while (file < paths.size()) {
                const std::string tail = csv ? ",\"" + paths[file].substr(0, paths[file].size() - 1) + "\"\"\"" : " " + paths[file];
                if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                    break;
                ++file;
            }
            FUZZ_CHECK(file < paths.size(), "a line of no file, or out of order: '%s'", line.c_str());
            ++seen[file];
        } else {
            ++seen[0];
        }
        std::size_t separators = 0;
        for (char c : line.substr(0, line.size() - (named ? paths[file].size() + (csv ? 4 : 1) : 0)))
            separators += c == (csv ? ',' : ' ');
        FUZZ_CHECK(separators == static_cast<std::size_t>(fields - 1), "'%s' has %zu fields", line.c_str(),
                   separators + 1);
    }
    for (std::size_t k = 0; k < (named ? texts.size() : 1); ++k) {
        const int lines = named ? puzzleLines(texts[k]) : total;
        FUZZ_CHECK(lines > 0 ? seen[k] == lines : seen[k] <= 1, "input %zu: %d puzzle lines, %d ratings", k, lines,
                   seen[k]);
    }
    return 0;
}
